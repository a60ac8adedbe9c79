/*
 * Turns the text of the revive offers into records and picks a record's seconds or guests by the
 * way of payment. A malformed record still takes its place in the list as zeros, because the
 * caller chooses records by position.
 */
#include "level/progress/ReliveDataConfig.h"

#include "framework/core/ParseText.h"
#include "framework/core/ZLogger.h"

namespace bellhop {
namespace {

ReliveDataConfig ParseReliveRecord(std::string_view text) {
    std::vector<std::vector<int>> offers;
    // The three groups must come in the order diamond, money, video, with at least 3, 5 and 2
    // numbers; further numbers are ignored. From "10,1,5;20,2,6,7,15;8,1", money gives 20 seconds,
    // 2 guests and buff 7 for 15 minutes.
    if (!ParseText(text, offers) || offers.size() < 3 || offers[0].size() < 3 || offers[1].size() < 5 ||
        offers[2].size() < 2) {
        ZLogger::LogError("global: \"{}\" is not a record of revive offers", text);
        return {};
    }
    const std::vector<int>& diamond = offers[0];
    const std::vector<int>& money = offers[1];
    const std::vector<int>& video = offers[2];
    return {.diamon_add_time = diamond[0],
            .diamon_add_people = diamond[1],
            .diamon_use_item = diamond[2],
            .money_add_time = money[0],
            .money_add_people = money[1],
            .money_use_item = money[2],
            .money_use_buff = money[3],
            .money_use_buff_time = money[4],
            .ad_add_time = video[0],
            .ad_add_people = video[1]};
}

}  // namespace

std::vector<ReliveDataConfig> ReliveDataConfig::ParseAll(std::string_view text) {
    std::vector<ReliveDataConfig> records;
    for (const std::string_view record : Split(text, '|')) {
        records.push_back(ParseReliveRecord(record));
    }
    return records;
}

int ReliveDataConfig::AddedSeconds(ReliveType type) const {
    if (type == ReliveType::Diamond) {
        return diamon_add_time;
    }
    // Whatever is neither diamond nor money gets the video's amount.
    return type == ReliveType::Money ? money_add_time : ad_add_time;
}

int ReliveDataConfig::AddedGuests(ReliveType type) const {
    if (type == ReliveType::Diamond) {
        return diamon_add_people;
    }
    return type == ReliveType::Money ? money_add_people : ad_add_people;
}

}  // namespace bellhop
