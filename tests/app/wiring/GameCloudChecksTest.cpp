/*
 * Merges hand-built cloud records into the save and reads back which pairs were taken. A record is
 * a stamp pair followed by more pairs, with a bar between pairs and a semicolon between key and
 * value. The first test sends one pair at a time and compares the outcome with what the config
 * tables hold; the second packs a single record with texts at their byte limits and measures the
 * upload that the resulting save produces.
 */
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/save/CloudCheck.h"
#include "framework/save/CloudRecord.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "platform/cloud/HttpUtils.h"
#include "standin/backend/Backend.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

class GameCloudChecksTest : public SceneTest {
protected:
    /// Merges one pair of a record that is newer than the save, and answers whether it was taken.
    static bool Merged(const std::string& key, const std::string& value) {
        // Without this removal a value taken by an earlier case would still be there, and a later
        // refused one for the same key would look merged. The table below reuses
        // chapterprogress_11 many times.
        DataUtils::DelayKey(key);
        CloudRecord::Merge(fmt::format("DataSaveTimeKey;1|{};{}", key, value));
        return DataUtils::HasKey(key);
    }
};

TEST_F(GameCloudChecksTest, TheTablesDecideWhichIdsAndLevelsAreMerged) {
    HotelConfigHepler& tables = HotelConfigHepler::Instance();
    // One past the last main level is a legal value, as it stands for a hotel played to its end.
    // The next id up is the first that must be refused.
    const int pastFirstHotel = HotelIds::MainLevel(11, tables.GetHotelMainLevelCount(11) + 1);
    // The level rows of a hotel hold main and spur levels together, so the spur count is the
    // difference. With 30 rows and 20 main levels the spur road has 10, and this would be the id
    // of spur level 11.
    const int pastSpurRoad = HotelIds::SpurLevel(
        11, static_cast<int>(tables.GetLevelConfs(11).size()) - tables.GetHotelMainLevelCount(11) + 1);
    // Many rows sit on both sides of a limit: leaguerank takes 6 but neither 0 nor 7. The id in
    // the key counts as well as the value, since 0 is taken for hotel 12 and refused for hotel 99.
    // Literal ids such as 11002 rely on the tables, so editing those can flip a row.
    const struct {
        std::string key;
        int value;
        bool merged;
    } cases[] = {
        {"chapterprogress_11", 11105, true},
        {"chapterprogress_11", pastFirstHotel, true},
        {"chapterprogress_11", pastFirstHotel + 1, false},
        {"chapterprogress_11", 99999999, false},
        {"chapterprogress_11", 11100, false},
        {"chapterprogress_11", 12101, false},
        {"chapterprogress_11", 11501, false},
        {"chapterprogress_12", 0, true},
        {"chapterprogress_99", 0, false},
        {"chapterprogress_011", 11101, false},
        {"spurlevel", 11505, true},
        {"spurlevel", pastSpurRoad, true},
        {"spurlevel", pastSpurRoad + 1, false},
        {"spurlevel", 99999999, false},
        {"spurrewardowed", 11505, true},
        {"spurrewardowed", 11105, false},
        {"hotelunlockowed", 12, true},
        {"hotelunlockowed", 99, false},
        {"upgradeitemlevel_11002", 2, true},
        {"upgradeitemlevel_11002", 0, false},
        {"upgradeitemlevel_11002", 999, false},
        {"upgradeitemlevel_11999", 2, false},
        {"upgradeitemlevel_99002", 2, false},
        {"commonitem_1", 4, true},
        {"commonitem_424242", 4, false},
        {"levelfailnum_12", 3, true},
        {"levelfailnum_99", 3, false},
        {"maintasknum_1", 3, true},
        {"maintasknum_424242", 3, false},
        {"comebackrecievdstatus_2", 1, true},
        {"comebackrecievdstatus_3", 1, false},
        {"winstreakendconfid", 1, true},
        {"winstreakendconfid", 424242, false},
        {"battlepassid", 1, true},
        {"battlepassid", 424242, false},
        {"leaguecfgid", 1, true},
        {"leaguecfgid", 424242, false},
        {"battlepasslv", BattlePassCompontent::kHighestLevel, true},
        {"battlepasslv", BattlePassCompontent::kHighestLevel + 1, false},
        {"leaguerank", 6, true},
        {"leaguerank", 0, false},
        {"leaguerank", 7, false},
        {"winstreakcount", 6, true},
        {"winstreakcount", 7, false},
        {"signdays", 7, true},
        {"signdays", 8, false},
        {"todaytaskdayreward", 6, true},
        {"todaytaskdayreward", 7, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Merged(each.key, std::to_string(each.value)), each.merged) << each.key << " " << each.value;
    }
    // Both gift code keys carry the same value, so only the code in the key can decide.
    EXPECT_TRUE(Merged("giftcode_Bellhop888", "1"));
    EXPECT_FALSE(Merged("giftcode_Nobody", "1"));
    EXPECT_FALSE(Merged("headhold_1", "1"));
}

TEST_F(GameCloudChecksTest, AnUploadBuiltFromTheLongestMergedTextsStaysWithinWhatTheBackendTakes) {
    // Quotation marks grow the most that a text may in the upload's JSON.
    std::string record = "DataSaveTimeKey;1";
    for (const DataKey& key : PlayerPrefsKey::GetDataKeyDic()) {
        if (key.cloudValue == CloudValue::ShortText || key.cloudValue == CloudValue::LongText) {
            const std::size_t longest =
                key.cloudValue == CloudValue::ShortText ? CloudCheck::kShortTextBytes : CloudCheck::kLongTextBytes;
            record += fmt::format("|{};{}", key.key, std::string(longest, '"'));
        }
    }
    // The role name comes a second time, now far over its limit. The assertion after it shows that
    // this pair is dropped and the earlier one, exactly at the limit, stays.
    CloudRecord::Merge(record + "|rolename;" + std::string(7 * 1024 * 1024, 'a'));
    ASSERT_EQ(DataUtils::GetStringData(PlayerPrefsKey::RoleName), std::string(CloudCheck::kShortTextBytes, '"'));

    const std::optional<std::string> envelope =
        HttpUtils::Instance().GetSaveAes("PlayerSaveData", DataUtils::GetUpLoadData());
    ASSERT_TRUE(envelope);
    // The five bytes of the form field's name count too, and a body of exactly the limit would
    // fail.
    EXPECT_LT(envelope->size() + std::string_view("data=").size(), Backend::kMaxRequestBytes);
}

}  // namespace
}  // namespace bellhop
