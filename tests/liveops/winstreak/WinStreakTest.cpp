/*
 * Tests a day's winning streak: its gifts, the offer to keep it after a lost level and its reset
 * at midnight. The fixture writes a streak into the save and loses a level by leaving it, which
 * brings up the offer. A lost streak reads as 0 until diamonds, a video or an exchange restores
 * it, while gifts follow the best streak of the day.
 */
#include "framework/time/TimeUtils.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "tests/support/EventTest.h"

namespace bellhop {
namespace {

class WinStreakTest : public EventTest {
protected:
    // Sets the current and the best streak alike, with an end time at the coming midnight so that
    // the streak still counts when the hub opens.
    void StartWithStreak(int wins, int diamonds = 50) {
        Play(fmt::format(R"(set chapterprogress_11 11115
                            set diamonds {0}
                            set winstreakendtime 20260306000000
                            set winstreakendconfid 2
                            set winstreakcount {1}
                            set maxwinstreakcount {1}
                            hub)",
                         diamonds, wins));
    }

    // Leaves after a few seconds of play through the pause and exit dialogs, which counts as a
    // defeat.
    void QuitALevel() {
        Play("start-level\nplay-level 3\ntap FightWin/btnPause\ntap FightPauseWin/btnExit\ntap FightExitWin/btnExit");
    }
};

TEST_F(WinStreakTest, AStreakIsWonClaimedOnceAndBeginsAgainAtMidnight) {
    // The victory that opens the feature does not count itself, so the streak starts at 0.
    Play("start-level 11113 5000\nplay-level");
    Reach("WinStreakWin");
    Play("expect winstreakcount 0\ntap WinStreakWin/btnPlay\ntext LevelDataWin/WinStreakTips/ZText 已连胜 0 场");
    Play("start-level\nplay-level\nstart-level\nplay-level\nhub\nsee MainWin/btnWinStreak/red");

    const int gold = Items().Gold();
    Play("tap MainWin/btnWinStreak");
    TapForReward("WinStreakWin/gift1/btnGift");
    // Two wins do not reach gift2, and gift1 is already claimed when it is tapped again after the
    // restart. Gold may therefore rise by 100 once.
    Play("tap WinStreakWin/gift2/btnGift\nrestart\nhub\ntap MainWin/btnWinStreak\ntap WinStreakWin/gift1/btnGift");
    Play("see gift1/objComplete\nexpect winstreakreceivegift 2\nexpect winstreakcount 2");
    EXPECT_EQ(Items().Gold(), gold + 100);

    // The last second of the day still belongs to it, also for a game that has just regained the focus.
    Play("focus off");
    // The clock moves to 0.8 seconds before midnight while the game is out of focus. On return the
    // streak must still be 2, and two seconds later it must be gone.
    driver.SkipClock(TimeUtils::GetDay(1) - TimeUtils::GetCurrentTime() - 0.8);
    Play("focus on\nexpect winstreakcount 2\nwait 2\nexpect winstreakcount 0\nexpect winstreakreceivegift 0");
    Play("expect winstreakendtime 20260307000000\ngone gift1/objComplete 0");
}

TEST_F(WinStreakTest, ABrokenStreakIsKeptForDiamondsOrAVideoOrGivenUp) {
    StartWithStreak(3);
    QuitALevel();
    // Keeping the streak costs 20 of the 50 diamonds. The video further down restores it for free,
    // so the 30 left must not change.
    Play("until WinStreakWin\nexpect winstreakcount 0\ntap WinStreakWin/btnGotContinue\ntap WinStreakWin/btnPlay");
    Play("until MainWin\nexpect winstreakcount 3\nexpect diamonds 30");

    QuitALevel();
    Play("host playRewardVideo cancel\ntap WinStreakWin/btnAdContinue\nwait 3\nexpect winstreakcount 0");
    Play("host playRewardVideo ok\ntap WinStreakWin/btnAdContinue\nsee WinStreakWin/btnPlay\nhub");
    Play("expect winstreakcount 3\nexpect diamonds 30");

    // Milestones go by the best streak of the day, and a streak that was given up is not offered again.
    QuitALevel();
    Play("tap WinStreakWin/btnClose\nhub\nexpect winstreakcount 0\ntap MainWin/btnWinStreak");
    TapForReward("WinStreakWin/gift2/btnGift");
    // The streak is already 0 here, so this defeat has nothing to offer back.
    QuitALevel();
    Play("until MainWin\ngone WinStreakWin 0");
}

TEST_F(WinStreakTest, TheOfferOutlastsAVisitToTheStoreButNotMidnight) {
    // One diamond short of the price, so the tap leads to the store. The offer must still stand
    // when the store closes, and nothing may have been taken.
    StartWithStreak(3, /*diamonds=*/19);
    QuitALevel();
    Play(R"(tap WinStreakWin/btnGotContinue
            tap StoreWin/btnClose
            see WinStreakWin/btnGotContinue
            expect diamonds 19
            clock +43200
            gone WinStreakWin/btnGotContinue 2
            tap WinStreakWin/btnPlay
            until MainWin)");
}

TEST_F(WinStreakTest, APriceInGoldIsNotTakenAgainAfterTheExchange) {
    // Makes the price 100 gold. With 40 in hand the exchange covers the missing 60 and the whole
    // price is taken with it, so 0 remains and the streak returns without a second tap on the
    // offer.
    ReplaceRow("global", R"(1018,"11114,1001,100")");
    Play("set gold 40");
    StartWithStreak(3);
    QuitALevel();
    Play("tap WinStreakWin/btnGotContinue\ntap NotEnoughWin/btnGo\ntap WinStreakWin/btnPlay\nexpect winstreakcount 3");
    EXPECT_EQ(Items().Gold(), 0);
}

TEST_F(WinStreakTest, AKillAsTheExchangeTakesThePriceKeepsTheStreakItPaidFor) {
    ReplaceRow("global", R"(1018,"11114,1001,100")");
    Play("set gold 40");
    StartWithStreak(3);
    QuitALevel();
    Play("tap WinStreakWin/btnGotContinue\nuntil NotEnoughWin\nwait 1");
    // No game time passes between the tap and the kill, so the payment and the restored streak
    // both have to be in the save by the end of the tap itself.
    driver.Tap("NotEnoughWin/btnGo");
    driver.Kill();
    Play("expect gold 0\nexpect winstreakcount 3\nrestart\nhub\nexpect winstreakcount 3");
}

TEST_F(WinStreakTest, AFullStreakNeitherGrowsNorBreaks) {
    // Five wins are the full streak: another victory leaves it at 5, and a defeat neither resets
    // it nor brings up the offer.
    StartWithStreak(5);
    SkipVictories(1);
    QuitALevel();
    Play("until MainWin\nexpect winstreakcount 5");
}

}  // namespace
}  // namespace bellhop
