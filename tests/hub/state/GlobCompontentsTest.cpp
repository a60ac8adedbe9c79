/*
 * Checks the state kept between levels: the chain of free diamonds, the age of the last payment,
 * the marks for things done today, and the windows that open by themselves after a level. The
 * model runs without a hub scene. Frame() moves the clock, which begins at noon on 5 March 2026,
 * and Start() begins a run on the same save.
 */
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "hub/state/GlobCompontents.h"
#include "level/scene/LevelMgr.h"
#include "tests/support/LevelModelTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;

class GlobalStateTest : public LevelModelTest {
protected:
    static GlobCompontents& Glob() { return GlobCompontents::Instance(); }

    static void WinAndReturn() {
        Win();
        // No scene is changed here, so the sign that the player came from a level is set by hand.
        // Without it the upgrade window does not open.
        LevelMgr::Instance().enterMainStatus = EnterMainStatus::FromLevel;
        Glob().SaveCurEixtComplate(WinName::Upgrade, 0);
    }

    /// Waits until the next free diamonds are due, claims them, and answers the wait for the following ones.
    float ClaimWhenDue() {
        // One second more than the wait, so that the gift is surely due when it is claimed.
        Frame(Glob().GetFreeGiftOverTime() + 1);
        Glob().ReceivedDailyGift();
        return Glob().GetFreeGiftOverTime();
    }
};

TEST_F(GlobalStateTest, FreeDiamondsComeInAChainThatRestartsAfterMidnight) {
    Start();
    Glob().ReceivedDailyGift();
    // The second claim comes before the next gift is due and must pay nothing, so the total stays
    // at 3.
    Glob().ReceivedDailyGift();
    EXPECT_EQ(Items().Got(), 3);
    EXPECT_THAT(WindowArgs(WinName::DisplayItem).Get<std::vector<int>>(1), ElementsAre(3));
    EXPECT_EQ(Glob().GetFreeGiftOverTime(), 600);

    // The second gift pays 4 and brings a wait of ten hours. The third pays 5 and closes the
    // chain, so the next one is due at one minute past midnight.
    EXPECT_EQ(ClaimWhenDue(), 36000);
    ClaimWhenDue();
    EXPECT_EQ(Items().Got(), 3 + 4 + 5);
    EXPECT_EQ(DataUtils::GetStringData(PlayerPrefsKey::ReceivedFreeGifTime), "20260306000100");
    EXPECT_EQ(Glob().GetCurFreeGiftTimes(), 0);
}

TEST_F(GlobalStateTest, AFreeGiftChainNeverRunsIntoTheNextDay) {
    Start();
    Glob().ReceivedDailyGift();
    Frame(3 * kSecondsPerHour);
    Glob().ReceivedDailyGift();
    // The claim at 15:00 would set the next gift to 01:00, ten hours later. As that falls on the
    // next day, the chain is dropped and a new one begins at 00:01.
    EXPECT_EQ(DataUtils::GetStringData(PlayerPrefsKey::ReceivedFreeGifTime), "20260306000100");

    ClaimWhenDue();
    ASSERT_EQ(Glob().GetCurFreeGiftTimes(), 1);
    Frame(kSecondsPerDay);
    // A gift was taken on the day before, and a start on a new day sets the count back. The time
    // of the first login is kept.
    Start();
    EXPECT_EQ(Glob().GetCurFreeGiftTimes(), 0);
    EXPECT_EQ(DataUtils::GetStringData(PlayerPrefsKey::FirstLoginTime), "20260305120000");
}

TEST_F(GlobalStateTest, PaymentsAndDayMarksAgeByTheClock) {
    Start();
    EXPECT_FALSE(Glob().HasPay(24, false));
    EXPECT_FALSE(Glob().CheckTodayComplate("GatherWin"));
    DataUtils::SaveData(PlayerPrefsKey::LASTRECHARGETIME, TimeUtils::GetCurTimeForString());
    Glob().SaveTodayComplateTime("GatherWin");

    Frame(31 * kSecondsPerMinute);
    // The flag chooses the unit: true counts in minutes, false in hours. A payment 31 minutes ago
    // is outside 30 minutes but inside one hour.
    EXPECT_FALSE(Glob().HasPay(30, true));
    EXPECT_TRUE(Glob().HasPay(1, false));
    EXPECT_TRUE(Glob().CheckTodayComplate("GatherWin"));

    // The clock now shows 00:31. The mark is gone after half a day because it follows the calendar
    // date, not a span of 24 hours.
    Frame(12 * kSecondsPerHour);
    EXPECT_FALSE(Glob().CheckTodayComplate("GatherWin"));
}

TEST_F(GlobalStateTest, WindowsOpenByThemselvesOnlyAfterTheRightLevels) {
    Start();
    Items().AddItemNum(ItemId::Gold, 100);
    EXPECT_FALSE(Glob().CheckUpgradeAutoOpen()) << "not back from a level";

    WinAndReturn();
    EXPECT_FALSE(Glob().CheckUpgradeAutoOpen()) << "excluded at this level";

    WinAndReturn();
    EXPECT_FALSE(Glob().CheckHotelUnlockState());
    EXPECT_TRUE(Glob().CheckUpgradeAutoOpen());
    EXPECT_FALSE(Glob().CheckUpgradeAutoOpen()) << "once for each return";
    EXPECT_THAT(TakeWindows(), ElementsAre("UpgradeWin"));

    WinAndReturn();
    EXPECT_FALSE(Glob().CheckUpgradeAutoOpen()) << "past the last level with the offer";
    // The same return that no longer offers upgrades is the one that announces the new hotel.
    EXPECT_TRUE(Glob().CheckHotelUnlockState());
    EXPECT_THAT(TakeWindows(), ElementsAre("HotelUnlockWin"));
}

}  // namespace
}  // namespace bellhop
