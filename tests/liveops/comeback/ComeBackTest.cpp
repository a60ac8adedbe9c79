/*
 * Checks what a returning player is offered, depending on how long the game was closed and whether
 * the last level was being lost. Tests close the game, move the clock and log in again, then read
 * comebackstatus, where 1 stands for the challenge, 2 for the gift and 3 for both.
 */
#include <limits>
#include <string>

#include "level/inventory/ItemId.h"
#include "tests/support/EventTest.h"

namespace bellhop {
namespace {

class ComeBackTest : public EventTest {
protected:
    // The game is closed before the clock moves, so the hours count as absence and not as play.
    void LeaveFor(double hours) {
        driver.Close();
        driver.SkipClock(hours * 3600);
    }
};

TEST_F(ComeBackTest, TheAbsenceAndBeingStuckDecideWhatIsOffered) {
    struct Case {
        int level, failures;
        double hours;
        const char* status;
    };
    // The pairs lie just around the limits: 24 hours for a player with failures, 72 for anybody.
    // Past both, 1 and 2 add up to 3. Level 11110 gets nothing even then.
    const Case cases[] = {
        {11111, 2, 23.9, "0"}, {11111, 2, 24.1, "2"}, {11111, 0, 71.9, "0"},
        {11111, 0, 72.1, "1"}, {11111, 2, 72.1, "3"}, {11110, 2, 72.1, "0"},
    };
    Play("include saves/early\nlogin");
    for (const Case& row : cases) {
        LeaveFor(row.hours);
        // Clearing the status keeps the offer of the previous row from being read as the result of
        // this one.
        Play(fmt::format("set chapterprogress_11 {}\nset lastfightresult {}\nset comebackstatus 0\nlogin", row.level,
                         row.failures));
        EXPECT_EQ(driver.Saved("comebackstatus"), row.status) << row.level << ", " << row.hours << " hours";
    }
}

TEST_F(ComeBackTest, AStuckPlayerGetsTheGiftAndWinsTheChallengeAcrossARestart) {
    Play(R"(start-level 11111 5000
            play-level 3
            tap FightWin/btnPause
            tap FightPauseWin/btnExit
            tap FightExitWin/btnExit
            hub)");
    LeaveFor(80);
    Play("tap ComeBackPassLevelWin/btnClose");
    TapForReward("ComeBackRewardWin/btnGet");
    EXPECT_TRUE(Items().UnlimitedEnergyMode());

    Play("hub\ntap MainWin/btnComeBack\ntap ComeBackPassLevelWin/btnGet\nuntil LevelDataWin\nstart-level\nplay-level");
    // Claiming the gift takes its part out of the status and leaves 1, the challenge. The first
    // victory has to survive the restart, since the two that follow complete the three it needs.
    Play("restart\nhub\nexpect comebackstatus 1\nexpect comebackpasslevelnum 1\ngone MainWin/btnComeBack/red 0");
    Play("start-level\nplay-level\nstart-level\nplay-level\nhub\nsee MainWin/btnComeBack/red");

    const int coins = Items().GetItemNum(ItemId::ReviveCoin);
    Play("tap MainWin/btnComeBack");
    TapForReward("ComeBackPassLevelWin/btnGet");
    Play("gone MainWin/btnComeBack 0\nrestart\nhub\nexpect comebackstatus 0");
    EXPECT_EQ(Items().GetItemNum(ItemId::ReviveCoin), coins + 2);
}

TEST_F(ComeBackTest, AChallengeAtTheLargestCountOfWonLevelsStaysThereWhenOneMoreIsWon) {
    const std::string largest = std::to_string(std::numeric_limits<int>::max());
    Play("include saves/early\nlogin");
    LeaveFor(80);
    Play("set chapterprogress_11 11111\nset lastfightresult 0\nlogin\nexpect comebackstatus 1");
    // A record of the other device brings the count; the challenge goes on here.
    driver.Close();
    // One more victory would overflow an int here, so the count has to stop at its maximum.
    Play(fmt::format("set comebackpasslevelnum {}\nhub\nstart-level\nplay-level\nhub", largest));
    EXPECT_EQ(driver.Saved("comebackpasslevelnum"), largest);
}

}  // namespace
}  // namespace bellhop
