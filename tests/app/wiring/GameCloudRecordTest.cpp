// A save at the extremes of what the game holds builds a record that another device takes whole.

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/save/CloudCheck.h"
#include "framework/save/CloudRecord.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/TimeUtils.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelInstallationConf.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/ItemId.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/BattlePassConf.h"
#include "liveops/comeback/ComeBackCompontent.h"
#include "liveops/league/GatherConf.h"
#include "liveops/task/TaskConf.h"
#include "liveops/winstreak/WinStreakConf.h"
#include "shop/packs/GiftCodeConf.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

/// The first hotel, whose spur road the save has played to its end.
constexpr int kFirstHotel = 11;

template <class Manager>
std::vector<std::string> RowIds() {
    std::vector<std::string> ids;
    for (const auto& row : Manager::Instance().GetAllModel()) {
        ids.push_back(fmt::to_string(row.id));
    }
    return ids;
}

template <class Manager>
int LastRow() {
    int last = 0;
    for (const auto& row : Manager::Instance().GetAllModel()) {
        last = row.id;
    }
    return last;
}

/// The last season of the table, so that it runs; a variant row is no season of its own.
int LastSeason() {
    int last = 0;
    for (const BattlePassConf& row : BattlePassConfMgr::Instance().GetAllModel()) {
        last = row.IsVariant() ? last : row.id;
    }
    return last;
}

std::vector<const HotelInstallationConf*> Installations() {
    std::vector<const HotelInstallationConf*> rows;
    for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
        for (const HotelInstallationConf& row :
             HotelConfigHepler::Instance().GetHotelInstallationConfByChapterId(hotel.id)) {
            rows.push_back(&row);
        }
    }
    return rows;
}

/// The ids that the tables give a per-id key.
std::vector<std::string> IdsOf(CloudId kind) {
    switch (kind) {
        case CloudId::None:
            return {""};
        case CloudId::Hotel:
            return RowIds<HotelsConfMgr>();
        case CloudId::Installation: {
            std::vector<std::string> ids;
            for (const HotelInstallationConf* row : Installations()) {
                ids.push_back(std::to_string(row->id));
            }
            return ids;
        }
        case CloudId::Task:
            return RowIds<TaskConfMgr>();
        case CloudId::Item:
            return RowIds<ItemConfMgr>();
        case CloudId::GiftCode:
            return RowIds<GiftCodeConfMgr>();
        case CloudId::ComeBackReward:
            return {std::to_string(static_cast<int>(ComeBackReward::Challenge)),
                    std::to_string(static_cast<int>(ComeBackReward::Gift))};
    }
    return {};
}

/// The last level of the hotel that `id` names, or the one past it: the hotel played to its end.
int PastLastLevel(std::string_view id) {
    const int hotel = std::stoi(std::string(id));
    return HotelIds::MainLevel(hotel, HotelConfigHepler::Instance().GetHotelMainLevelCount(hotel) + 1);
}

int PastSpurRoad() {
    HotelConfigHepler& tables = HotelConfigHepler::Instance();
    const int spurLevels =
        static_cast<int>(tables.GetLevelConfs(kFirstHotel).size()) - tables.GetHotelMainLevelCount(kFirstHotel);
    return HotelIds::SpurLevel(kFirstHotel, spurLevels + 1);
}

int HighestInstallationLevel(std::string_view id) {
    return HotelConfigHepler::Instance().FindInstallationConf(std::stoi(std::string(id)))->maxLv;
}

/// The largest value that the tables let a level or an id of that kind be, stated from the tables themselves.
int TableExtreme(CloudValue kind, std::string_view id) {
    switch (kind) {
        case CloudValue::InstallationLevel:
            return HighestInstallationLevel(id);
        case CloudValue::MainProgress:
            return PastLastLevel(id);
        case CloudValue::SpurProgress:
            return PastSpurRoad();
        case CloudValue::HotelOrNone:
            return LastRow<HotelsConfMgr>();
        case CloudValue::SpurLevelOrNone:
            return HotelIds::SpurLevel(kFirstHotel, 1);
        case CloudValue::WinStreakRow:
            return LastRow<WinStreakConfMgr>();
        case CloudValue::BattlePassRow:
            return LastSeason();
        case CloudValue::LeagueRow:
            return LastRow<GatherConfMgr>();
        default:
            // A level that older builds took from the cloud as a count, at the bound of a count.
            return CloudCheck::kLargestCount;
    }
}

/// Writes a value at its extreme into the save; lists are left for the models to write.
void WriteExtreme(const DataKey& key, std::string_view id) {
    const std::string stored = id.empty() ? std::string(key.key) : PlayerPrefsKey::FormatSaveDataKey(key.key, id);
    switch (key.cloudValue) {
        case CloudValue::Count:
            return DataUtils::SaveData(key.saveServer, stored, CloudCheck::kLargestCount);
        case CloudValue::Flag:
            return DataUtils::SaveData(key.saveServer, stored, 1);
        case CloudValue::Mark:
            return DataUtils::SaveData(key.saveServer, stored, "1");
        case CloudValue::Time:
            return DataUtils::SaveData(key.saveServer, stored, TimeUtils::DateTimeToString(TimeUtils::LatestTime()));
        case CloudValue::ShortText:
            return DataUtils::SaveData(key.saveServer, stored, std::string(CloudCheck::kShortTextBytes, 'a'));
        case CloudValue::LongText:
        case CloudValue::NotMerged:
            return;
        default:
            return DataUtils::SaveData(key.saveServer, stored, TableExtreme(key.cloudValue, id));
    }
}

void WriteExtremes() {
    for (const DataKey& key : PlayerPrefsKey::GetDataKeyDic()) {
        if (key.InRecord()) {
            for (const std::string& id : IdsOf(key.cloudId)) {
                WriteExtreme(key, id);
            }
        }
    }
}

/// The part of a record after its stamp.
std::string_view Pairs(std::string_view record) {
    return record.substr(record.find('|'));
}

/// The pairs of `record` that `taken` lacks.
std::vector<std::string_view> Missing(std::string_view record, std::string_view taken) {
    const std::vector<std::string_view> kept = Split(taken, '|');
    std::vector<std::string_view> missing;
    for (const std::string_view pair : Split(Pairs(record).substr(1), '|')) {
        if (std::ranges::find(kept, pair) == kept.end()) {
            missing.push_back(pair.substr(0, pair.find(';')));
        }
    }
    return missing;
}

using GameCloudRecordTest = GameTest;

TEST_F(GameCloudRecordTest, ARecordOfTodaysFormIsTakenWholeByAnotherDevice) {
    Play(R"(include saves/spur
            include saves/season
            include saves/league
            hub
            start-level
            play-level
            hub)");
    const std::string record = DataUtils::GetUpLoadData();
    DataUtils::DeleteAll();
    LogCapture log;
    CloudRecord::Merge(record);
    EXPECT_FALSE(log.Contains("not merged"));
    EXPECT_EQ(Pairs(DataUtils::GetUpLoadData()), Pairs(record));
}

TEST_F(GameCloudRecordTest, ASaveAtItsExtremesBuildsARecordThatAWipedDeviceTakesWhole) {
    Play("hub");
    WriteExtremes();
    Play(R"(restart
            hub)");
    // The longest grant of unlimited energy, on top of an end that lies as late as a clock reads.
    ItemComponent::Instance().AddItemNum(ItemId::UnlimitedEnergy, CloudCheck::kLargestCount);

    const std::string record = DataUtils::GetUpLoadData();
    DataUtils::DeleteAll();
    LogCapture log;
    CloudRecord::Merge(record);
    EXPECT_THAT(log.Lines(), testing::Not(testing::Contains(testing::HasSubstr("not merged"))));
    EXPECT_THAT(Missing(record, DataUtils::GetUpLoadData()), testing::IsEmpty());
    EXPECT_EQ(DataUtils::GetIntData(PlayerPrefsKey::BattlePassLv), BattlePassCompontent::kHighestLevel);
}

}  // namespace
}  // namespace bellhop
