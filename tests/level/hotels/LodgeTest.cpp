/*
 * Breaks off whole levels of one hotel while the chef or the monkey is on the move. Each test
 * starts level 14107, waits for such a moment and then leaves by quitting, by running out of time
 * or by changing hotel. A shared check lets the guests go and looks for traces in the kitchen and
 * the bath. Playing the level again at the end shows that it still runs from a fresh start.
 */
#include "level/entity/EntityMgr.h"
#include "level/installation/attraction/BathHouse.h"
#include "level/installation/attraction/Monkey.h"
#include "level/installation/machine/Kitchen.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/Chef.h"
#include "playtest/bot/Errands.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

class LodgeTest : public GameTest {
protected:
    static constexpr int kChefStand = 26;
    static constexpr int kMonkeyRestStand = 49;

    static Kitchen& Stove() { return dynamic_cast<Kitchen&>(*EntityMgr::Instance().GetInstallByName("Kitchen")); }
    static BathHouse& Spring() { return dynamic_cast<BathHouse&>(*EntityMgr::Instance().GetInstallByName("Spring")); }

    static bool ChefFetches() { return Stove().chef && Stove().chef->IsWalking(); }
    static bool MonkeyClimbsDown() { return Spring().status == BathHouseStatus::Wait; }

    // The wait has a limit of 40, but the checks after it are immediate. Chef and monkey must
    // therefore be back on stands 26 and 49 by the time the last guest is gone.
    void ExpectAQuietHub() {
        driver.Until([] { return EntityMgr::Instance().Guests().empty(); }, "the guests to leave", 40);
        EXPECT_EQ(Stove().chef->curPosIndex, kChefStand);
        EXPECT_FALSE(Stove().chef->HasNeed());
        EXPECT_FALSE(Stove().working);
        EXPECT_EQ(Stove().makedFoodNum, 0);
        EXPECT_EQ(Spring().status, BathHouseStatus::Idle);
        EXPECT_EQ(Spring().monkey->curPosIndex, kMonkeyRestStand);
    }

    void ExpectAFaultlessWin() {
        Play("start-level\nplay-level");
        EXPECT_EQ(LevelCompontents::Instance().statistics.lostOrderCount, 0);
    }
};

// Level 14107 opens with a bather who wants a scrub, and a chef who is left waiting goes to fetch for himself.

TEST_F(LodgeTest, QuittingWhileTheMonkeyClimbsOrTheChefFetchesLeavesNothingBehind) {
    Play("start-level 14107 4000");
    for (const auto moment : {MonkeyClimbsDown, ChefFetches}) {
        driver.Until(moment, "the moment to quit", 30);
        driver.Tap("FightWin/btnPause");
        driver.Wait(2);
        // The moment must still hold after two seconds of pause, so that the quit below really
        // interrupts a walk or a climb.
        EXPECT_TRUE(moment());
        Play("tap FightPauseWin/btnExit\ntap FightExitWin/btnExit\nhub");
        ExpectAQuietHub();
        // Gives the next round a running level, and after the last round the one that play-level
        // finishes.
        Play("start-level");
    }
    Play("play-level");
}

TEST_F(LodgeTest, AChefWhoIsOutWhenTimeIsUpComesBackAndCooksNothing) {
    Play("start-level 14107 4000");
    driver.Until(ChefFetches, "the chef to set off", 30);
    LevelCompontents& level = LevelCompontents::Instance();
    // Takes off exactly what is left: with 80 to go, the change is -80.
    level.ChangeFightTime(-level.fightTime.Value());
    driver.UntilWindow("ReLiveWin");
    EXPECT_TRUE(ChefFetches());
    Play("tap ReLiveWin/btnCloseRelive\ntap FailWin/btnCloseRePlay\nhub");
    ExpectAQuietHub();
    ExpectAFaultlessWin();
}

TEST_F(LodgeTest, ChangingHotelTakesTheChefTheMonkeyAndTheBatherAway) {
    Play("start-level 14107 4000");
    driver.Until(ChefFetches, "the chef to set off", 30);
    // Taken before the hotel changes, since Stove and Spring look up by name at each call and
    // could not lead back to the old nodes.
    const Weak<Node> chef = Stove().chef->gameObject;
    const Weak<Node> monkey = Spring().monkey->gameObject;
    Play("tap FightWin/btnPause\ntap FightPauseWin/btnExit\ntap FightExitWin/btnExit\nuntil MainWin");
    SwitchHotel(driver, 11);
    EXPECT_FALSE(chef || monkey);
    EXPECT_TRUE(EntityMgr::Instance().Guests().empty());

    SwitchHotel(driver, 14);
    ExpectAQuietHub();
    ExpectAFaultlessWin();
}

}  // namespace
}  // namespace bellhop
