/*
 * Checks how the getters of the global table split, index and scale their rows. The first two
 * tests feed small tables of their own, one of good rows and one of bad, and the last reads the
 * shipped data to hold it to limits that a change to the table could break.
 */
#include "framework/core/GameStartConfigs.h"
#include "framework/tables/GlobalConfMgr.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;

using GlobalConfMgrTest = FrameworkTest;

TEST_F(GlobalConfMgrTest, GettersPickTheRightPartOfTheirRow) {
    // The double space in row 1039 adds no level, and a window without levels keeps an empty list.
    // Row 1059 is in thousandths, so 1500 reads as 1.5.
    SetTable("global", {"1039,UpgradeWin 11101  11102|SignWin", R"(1020,"11101,11105|12101,12101")", "1059,1500",
                        R"(1009,"2,5")", R"(1021,"10,20,30")", R"(1056,"3,0|4,60")", R"(1049,"3,112;10,113")"});
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    EXPECT_EQ(global.NotAutoWinWithLevel(),
              (GlobalConfMgr::LevelsByWindow{{"UpgradeWin", {11101, 11102}}, {"SignWin", {}}}));
    EXPECT_TRUE(global.CheckNoDoubleGoldLevel(11105));
    EXPECT_TRUE(global.CheckNoDoubleGoldLevel(12101));
    EXPECT_FALSE(global.CheckNoDoubleGoldLevel(11106));
    EXPECT_FLOAT_EQ(global.GetSteamerAddTime(), 1.5F);
    // The patience index is shifted by one: 1 gives 0, and 2 and 3 give the row's two parts.
    EXPECT_THAT((std::array{global.GetPatienceGold(1), global.GetPatienceGold(2), global.GetPatienceGold(3)}),
                ElementsAre(0, 2, 5));
    EXPECT_EQ(global.GetTargetUnlockLevel(3), 30);
    EXPECT_THAT(*global.GetCurFreeGiftCfg(1), ElementsAre(4, 60));
    EXPECT_EQ(global.GetCurFreeGiftCfg(2), nullptr);
    EXPECT_THAT(global.GetBattlePassBuyLv(1), ElementsAre(10, 113));
}

TEST_F(GlobalConfMgrTest, BadRowsAreReportedAndStaySafeToIndex) {
    // A short row is filled with zeros, so 1010 gives {5, 0}, and a value that is no number reads
    // as 0.
    SetTable("global", {"1010,5", "1008,many", R"(1046,"1,2,3")"});
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    const auto reported = [this](const char* text) {
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr(text)));
    };
    EXPECT_THAT(global.GetEnergy(), ElementsAre(5, 0));
    reported("1010");
    EXPECT_EQ(global.GetMaxOrderNum(), 0);
    reported("\"many\"");
    EXPECT_THAT(global.GetBattlePassScore(-1), ElementsAre(0, 0, 0));
    reported("no record -1");
    EXPECT_EQ(global.MaxSpurTicket(), 0);
    reported("no id 1058");
}

TEST_F(GlobalConfMgrTest, TheShippedTableKeepsTheLimitsThatTheRulesAssume) {
    UseShippedData();
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    EXPECT_FALSE(GameStartConfigs::Instance().IsShenHe());
    EXPECT_NE(global.GetText(GameStartConfigs::Instance().rewardAdId), "0");
    EXPECT_EQ(global.GetTexts(GlobalId::WatchAdReward).size(), 19);
    EXPECT_EQ(global.GetWeekDailyReward().size(), 7);
    EXPECT_GE(global.GetReLiveCost(1).size(), global.GetReLiveCost(0).size());
    EXPECT_LT(global.GetOpenUpAndLevel(1), 11501);

    const std::vector<std::string>& windows = global.GetTexts(GlobalId::AutoOpenOrder);
    EXPECT_EQ(windows.at(0), "HotelUnlockWin");
    // If UpgradeWin were absent, find would give the end, which is less than nothing, so this also
    // proves that it is listed.
    EXPECT_LT(std::ranges::find(windows, "UpgradeWin"), std::ranges::find(windows, "BattlePassWin"));

    // Each bracket may start at most one past the end of the one before, so no amount falls in a
    // gap: after an end of 10 the next starts at 11 or lower. The last must end in -1.
    int covered = 0;
    for (const std::vector<int>& bracket : global.GetRecords(GlobalId::DiamondChangeGold)) {
        EXPECT_LE(bracket.at(0), covered + 1);
        covered = bracket.at(1);
    }
    EXPECT_EQ(covered, -1);
}

}  // namespace
}  // namespace bellhop
