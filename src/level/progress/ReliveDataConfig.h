#pragma once

#include <string_view>
#include <vector>

namespace bellhop {

/// How a revive is paid for. Diamond also covers revive coins and the free first revive.
enum class ReliveType { Diamond, Ad, Money };

/// What each kind of revive gives. Times are seconds, except the buff's minutes; items are rows of "levelitem".
struct ReliveDataConfig {
    /// Reads records of the form "time,people,item;time,people,item,buff,minutes;time,people", separated by "|".
    /// A malformed record is logged and gives nothing.
    static std::vector<ReliveDataConfig> ParseAll(std::string_view text);

    int AddedSeconds(ReliveType type) const;
    int AddedGuests(ReliveType type) const;

    int diamon_add_time = 0;
    int diamon_add_people = 0;
    int diamon_use_item = 0;
    int money_add_time = 0;
    int money_add_people = 0;
    int money_use_item = 0;
    int money_use_buff = 0;
    int money_use_buff_time = 0;
    int ad_add_time = 0;
    int ad_add_people = 0;
};

}  // namespace bellhop
