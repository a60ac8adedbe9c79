/*
 * Checks which level comes next on the main road and on the spur road as wins, losses, restarts
 * and jumps move the stored progress. A hotel's progress is the id of the level to play; 0 means
 * nothing is stored yet, and 11104, one past the last level of hotel 11, means that hotel is
 * finished. Start loads the given progress or, without an argument in mid-test, what was saved.
 * Double gold and hotel profits depend on the clock, which Frame moves.
 */
#include "framework/core/Counts.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "level/progress/LevelCompontents.h"
#include "tests/support/LevelModelTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::Pair;
using ProgressTest = LevelModelTest;

TEST_F(ProgressTest, WinningTheRequiredLevelOpensTheNextHotelAndIsThereAfterARestart) {
    Start();
    Win();
    Win();
    EXPECT_FALSE(Level().IsUnlockChapter(12));

    Win();
    EXPECT_THAT(Level().GetAllChapterProgress(), ElementsAre(Pair(11, 11104), Pair(12, 12101), Pair(13, 0)));
    EXPECT_TRUE(Level().HotelHasComplate());
    EXPECT_FALSE(Level().TryStartLevel());
    EXPECT_FALSE(Level().HasSomeCondition(FailCondition::LoseOrder));

    Start();
    EXPECT_EQ(Level().CurChapter(), 12);
    EXPECT_EQ(Level().CurMaxLevel(), 12101);
    EXPECT_EQ(Level().curConf->id, 12101);
}

TEST_F(ProgressTest, LoadingOpensAHotelThatIsDueWithoutGoingThere) {
    Start({{11, 11104}});
    EXPECT_EQ(Level().GetChapterProgress(12), 12101);
    EXPECT_EQ(Level().GetChapterProgress(13), 0);
    EXPECT_EQ(Level().CurLevel(), 11104);
}

TEST_F(ProgressTest, FinishingAnEarlierHotelNeverLowersLaterProgress) {
    Start({{11, 11103}, {12, 12102}});
    // Hotel 12 is refused because the player is already there, 14 because there is no such hotel.
    EXPECT_FALSE(Level().ChangeHotel(12));
    EXPECT_FALSE(Level().ChangeHotel(14));
    ASSERT_TRUE(Level().ChangeHotel(11));
    EXPECT_EQ(Level().CurLevel(), 11103);

    // This win finishes hotel 11, which would open hotel 12 at 12101; the further 12102 has to
    // stay.
    Win();
    EXPECT_EQ(Level().GetChapterProgress(12), 12102);
    EXPECT_EQ(Level().CurMaxLevel(), 12102);
}

TEST_F(ProgressTest, LossesAreCountedUntilTheNextVictory) {
    Start();
    Level().SaveLevelFailNum(1);
    Level().SaveLevelFailNum(1);
    EXPECT_EQ(DataUtils::GetIntData(PlayerPrefsKey::LastFightResult), 2);

    // A count that another device may bring gains no further.
    DataUtils::SaveData(PlayerPrefsKey::LevelFailNum, Level().CurChapter(), Counts::kLargest);
    Level().SaveLevelFailNum(1);
    EXPECT_EQ(Level().GetLevelFailNum(), Counts::kLargest);

    Win();
    EXPECT_EQ(Level().GetLevelFailNum(), 0);
    // The default of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(DataUtils::GetIntData(PlayerPrefsKey::LastFightResult, -1), 0);
}

TEST_F(ProgressTest, ADebugJumpFinishesTheEarlierHotelsAndIgnoresLevelsThatDoNotExist) {
    Start();
    // Both arguments are positions counted from 1, not ids: the second hotel has no ninth level,
    // and there is no seventh hotel.
    Level().GmSkipLevel(2, 9);
    Level().GmSkipLevel(7, 1);
    EXPECT_EQ(Level().CurLevel(), 11101);
    EXPECT_THAT(Level().GetAllChapterProgress(), ElementsAre(Pair(11, 0), Pair(12, 0), Pair(13, 0)));

    Level().GmSkipLevel(2, 2);
    EXPECT_EQ(Level().CurChapter(), 12);
    EXPECT_THAT(Level().GetAllChapterProgress(), ElementsAre(Pair(11, 11104), Pair(12, 12102), Pair(13, 0)));
}

TEST_F(ProgressTest, DoubleGoldForLargeSumsIsRationedByTheDay) {
    Start();
    // Asking uses up the allowance: level 11101 gets two true answers a day, from 200 gold
    // upwards. The refusals for 199 and for level 11102 cost nothing, and neither does the yes for
    // 11103, which comes even for 0 gold.
    EXPECT_TRUE(Level().HasDoubleGold(0, 11103));
    EXPECT_FALSE(Level().HasDoubleGold(500, 11102));
    EXPECT_FALSE(Level().HasDoubleGold(199, 11101));
    EXPECT_TRUE(Level().HasDoubleGold(200, 11101));
    EXPECT_TRUE(Level().HasDoubleGold(200, 11101));

    Start();
    EXPECT_FALSE(Level().HasDoubleGold(200, 11101)) << "the day's count outlasts a restart";

    Frame(kSecondsPerDay);
    EXPECT_TRUE(Level().HasDoubleGold(200, 11101)) << "and ends at midnight in a run that goes on";
    EXPECT_TRUE(Level().HasDoubleGold(200, 11101));
    EXPECT_FALSE(Level().HasDoubleGold(200, 11101));
}

TEST_F(ProgressTest, AnOpenHotelPaysItsProfitOnceAPeriod) {
    Start();
    HotelProfits& profits = Level().profits;
    EXPECT_FALSE(profits.IsReceivedProfit(12));

    profits.selectHotelId = 11;
    profits.ReceivedProfit();
    // The second claim comes an hour after the first and pays nothing: gold stays at 100, and
    // three of the four hours are left.
    Frame(kSecondsPerHour);
    profits.ReceivedProfit();
    Level().FixedUpdate();
    EXPECT_EQ(Items().Gold(), 100);
    EXPECT_EQ(profits.profitTime.Value(), "03:00:00");

    Frame(3 * kSecondsPerHour + 1);
    Level().FixedUpdate();
    EXPECT_EQ(profits.profitTime.Value(), "100");
    EXPECT_TRUE(profits.IsReceivedProfit(11));
}

class SpurRoadTest : public LevelModelTest {
protected:
    /// Enters the spur road at that level, with hotel 11 finished.
    void StartAt(int spurLevel, int secondHotelProgress = 12101) {
        // The spur level is saved first, so that Start finds it when it loads.
        DataUtils::SaveData(PlayerPrefsKey::SpurLevel, spurLevel);
        Start({{11, 11104}, {12, secondHotelProgress}});
        Level().ChangeSpurLevel(true);
    }

    static int Saved() { return DataUtils::GetIntData(PlayerPrefsKey::SpurLevel); }
};

TEST_F(SpurRoadTest, AnAttemptCountsAsLostUntilItIsWon) {
    enum Outcome { Won, Lost, LostButKept, Abandoned };
    // 11503 lies inside a group of five, so a loss drops it to 11502; 11506 begins the next group
    // and falls no lower. An abandoned attempt is a restart without a call to OnSpureLevelFail,
    // and it costs the same as a loss.
    const struct {
        int level;
        Outcome outcome;
        int next;
    } cases[] = {
        {11503, Won, 11504},       {11503, Lost, 11502}, {11503, LostButKept, 11503},
        {11503, Abandoned, 11502}, {11506, Lost, 11506}, {11506, Abandoned, 11506},
    };
    for (const auto& [level, outcome, next] : cases) {
        SCOPED_TRACE(testing::Message() << level << ", outcome " << outcome);
        StartAt(level);
        Level().StartFight();
        Level().spurLevelBack = outcome == LostButKept;
        if (outcome == Won) {
            Level().OnVictory();
        } else if (outcome == Abandoned) {
            Start();
            Level().ChangeSpurLevel(true);
        } else {
            Level().OnSpureLevelFail();
        }
        EXPECT_EQ(Saved(), next);
        EXPECT_EQ(Level().curConf->id, next);
        EXPECT_EQ(Level().GetChapterProgress(11), 11104);
    }
}

TEST_F(SpurRoadTest, OnlyTheFifthLevelOfAGroupPaysAReward) {
    StartAt(11504);
    Win();
    EXPECT_EQ(Level().OwedSpurReward(), 0);
    Win();
    EXPECT_EQ(Level().OwedSpurReward(), 11505);
}

TEST_F(SpurRoadTest, AFinishedRoadMovesOnOnlyWhenTheNextHotelsIsOpen) {
    StartAt(11506);
    Win();
    Level().OnSpureLevelVictoryEixt();
    EXPECT_EQ(Saved(), 11507);

    // The win that follows is of main level 12101. It opens the road of hotel 12 and moves the
    // saved 11507 on to 12501. In the second half 12102 is already reached, so leaving after the
    // last win moves on at once.
    Level().ChangeSpurLevel(false);
    Win();
    EXPECT_EQ(Saved(), 12501);

    StartAt(11506, 12102);
    Win();
    Level().OnSpureLevelVictoryEixt();
    EXPECT_EQ(Saved(), 12501);
    EXPECT_EQ(Level().CurLevel(), 12501);
}

TEST_F(SpurRoadTest, SwitchingRoadsChangesHotelOnlyWhenTheyLieInDifferentOnes) {
    // The main road is in hotel 12 and 11502 lies in hotel 11, so the switch goes through the
    // chapter change window. With 12501 both roads are in hotel 12, and their own windows open
    // directly.
    StartAt(11502);
    EXPECT_EQ(WindowArgs(WinName::ChapterChange).Get<std::string>(0), "maintospur");
    EXPECT_THAT(TakeWindows(), ElementsAre("ChapterChangeWin"));
    EXPECT_EQ(Level().CurChapter(), 11);
    Level().ChangeSpurLevel(false);
    EXPECT_EQ(Level().CurChapter(), 12);
    EXPECT_EQ(Level().CurLevel(), 12101);

    StartAt(12501, 12102);
    EXPECT_THAT(TakeWindows(), ElementsAre("SpurLevelWin"));
    Level().ChangeSpurLevel(false);
    EXPECT_THAT(TakeWindows(), ElementsAre("MainWin"));
    EXPECT_EQ(Level().CurLevel(), 12102);
}

}  // namespace
}  // namespace bellhop
