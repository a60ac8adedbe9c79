/*
 * Tests the upgrade rules without windows on screen: paying for a step, waiting for its delivery,
 * shortening the wait and receiving the new level. Buy() takes the price and either raises the
 * level at once or saves an arrival time. That time is kept in the save, so deliveries run on
 * while the game is closed. The tests start from a prepared save, move the clock with Frame(), and
 * call Start() again to stand for a restart.
 */
#include <fmt/format.h>

#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "tests/support/LevelModelTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

using testing::ElementsAre;

/// The room's steps cost 100, 200 + 2 diamonds and 300, and take 0, 601 and 3600 seconds; the third needs the spur
/// road.
class UpgradeTest : public LevelModelTest {
protected:
    // The two rooms share their level, so a step bought for one counts for both.
    static constexpr int kRoom = 11001;
    static constexpr int kTwinRoom = 11002;
    // Its first step costs 50 gold and takes 1200 seconds, which many of the times below are built
    // on.
    static constexpr int kMachine = 11201;

    // The values are saved before Start(), which begins the run with them. A room level of 0
    // behaves like level 1, as one step from it leads to 2.
    void StartWith(int gold, int diamonds, int roomLevel, const std::map<int, int>& progress = {}) {
        DataUtils::SaveData(PlayerPrefsKey::GOLD, gold);
        DataUtils::SaveData(PlayerPrefsKey::DIAMONDS, diamonds);
        DataUtils::SaveData(PlayerPrefsKey::UpgradeItemLevel, kRoom, roomLevel);
        Start(progress);
    }

    static const HotelInstallationConf& Row(int id) { return *Tables().GetHotelInstallationConf(id); }
    // The table row itself is passed by address, and upOverList is later compared by the same
    // address.
    static void Buy(int id) { Upgrades().StartUpInstallation(&Row(id)); }
    static int LevelOf(int id) { return Upgrades().GetHotelInstallationLevel(id); }
};

TEST_F(UpgradeTest, AStepWithoutADurationArrivesAtOnceAndIsShared) {
    StartWith(150, 0, 0);
    Record(EvtName::OnUpGradeStart);
    Record(EvtName::OnUpGradeComplete);
    Buy(kRoom);

    EXPECT_EQ(Items().Gold(), 50);
    EXPECT_EQ(LevelOf(kTwinRoom), 2);
    EXPECT_EQ(Upgrades().GetWaitTime(kRoom), 10);
    // Nothing had to be delivered, so no start is announced, only the completion.
    EXPECT_THAT(events, ElementsAre("OnUpGradeCOmplete"));
    EXPECT_THAT(Upgrades().upOverList, ElementsAre(&Row(kRoom)));
}

TEST_F(UpgradeTest, ADeliveryIsPaidOnceRunsWhileTheGameIsClosedAndShowsInTheHub) {
    StartWith(1000, 10, 2);
    Buy(kMachine);
    Buy(kRoom);
    // The room is already being delivered. A second purchase must take nothing: 1000 - 50 - 200
    // leaves 750 gold, and 10 - 2 leaves 8 diamonds.
    Buy(kRoom);
    EXPECT_EQ(Items().Gold(), 750);
    EXPECT_EQ(Items().Got(), 8);

    Frame(600);
    // The restart comes 600 seconds into the room's 601, so one second is left. The machine still
    // needs 600 and is not the next to arrive.
    Start();
    Upgrades().UpdateMinTimeExpress();
    EXPECT_EQ(Upgrades().MinTimeExpressId(), kRoom);
    EXPECT_EQ(Upgrades().GetMiniOverTime(), 1);

    Frame(1);
    // The delivery is due but the hub is not open, so it has to wait. The level changes only with
    // the second call, after MainWin has been opened.
    Upgrades().OpenExpressWinFormMain();
    EXPECT_EQ(LevelOf(kRoom), 2);
    WindowMgr::Instance().OpenWin(WinName::Main);
    Upgrades().OpenExpressWinFormMain();
    EXPECT_EQ(LevelOf(kRoom), 3);
    EXPECT_THAT(TakeWindows(), ElementsAre("ExpressWin", "MainWin"));

    Buy(kRoom);
    EXPECT_EQ(Items().Gold(), 750) << "the room is at its cap";
}

TEST_F(UpgradeTest, AShortageSpendsNothingAndOffersWhatIsMissing) {
    // The gold is enough and the diamonds are one short, so the store opens and the gold must not
    // be taken.
    StartWith(200, 1, 2);
    Buy(kRoom);
    EXPECT_THAT(TakeWindows(), ElementsAre("StoreWin"));
    EXPECT_EQ(Items().Gold(), 200);

    // Now both are short, and the gold is dealt with first. The window is given the whole price of
    // 200, not the single coin that is missing.
    StartWith(199, 1, 2);
    Buy(kRoom);
    EXPECT_EQ(WindowArgs(WinName::NotEnough).Get<int>(0), 200);
    // A refused exchange leads back to the upgrade window and starts no delivery.
    Upgrades().OnGoldExChanged(false, 200);
    EXPECT_THAT(TakeWindows(), ElementsAre("NotEnoughWin", "UpgradeWin"));
    EXPECT_EQ(Upgrades().GetArrivalTime(kRoom), "");

    Buy(kRoom);
    // The delivery is saved as soon as the price is paid, 601 seconds after noon. The later report
    // of success must not start it a second time.
    Upgrades().OnGoldPaid(200);
    EXPECT_EQ(Upgrades().GetArrivalTime(kRoom), "20260305121001");
    EXPECT_EQ(Items().Gold(), 199) << "the exchange takes the price itself";
    Upgrades().OnGoldExChanged(true, 200);
    EXPECT_EQ(Upgrades().GetArrivalTime(kRoom), "20260305121001");
    EXPECT_THAT(TakeWindows(), ElementsAre("NotEnoughWin"));
}

TEST_F(UpgradeTest, DiamondsArePricedByEachStartedTenMinutes) {
    StartWith(200, 4, 2);
    Buy(kRoom);
    // 601 seconds are one full ten minutes and the start of another, so the price is twice 2
    // diamonds. Only 2 of the 4 are left after the purchase.
    EXPECT_EQ(Upgrades().GetAccelerateUpCost(Row(kRoom)), 4);
    Upgrades().AccelerateUp(Row(kRoom));
    EXPECT_THAT(TakeWindows(), ElementsAre("StoreWin"));

    // Half a second later whole seconds give 600, which is a single block, and the remaining 2
    // diamonds are enough.
    Frame(0.5);
    Upgrades().AccelerateUp(Row(kRoom));
    EXPECT_EQ(Items().Got(), 0);
    EXPECT_EQ(LevelOf(kRoom), 3);
    EXPECT_EQ(Upgrades().GetAccelerateUpCost(Row(kRoom)), 0);
}

TEST_F(UpgradeTest, AVideoHalvesTheWaitAndEndsAShortOne) {
    StartWith(50, 0, 1);
    Buy(kMachine);
    // Each call halves what is left: 1200 becomes 600, then 300.
    Upgrades().ShortenExpressTime(kMachine);
    Upgrades().ShortenExpressTime(kMachine);
    EXPECT_EQ(Upgrades().GetMiniOverTime(), 300);

    // These two calls end the delivery, and the level rises once, not twice.
    Upgrades().ShortenExpressTime(kMachine);
    Upgrades().ShortenExpressTime(kMachine);
    EXPECT_EQ(LevelOf(kMachine), 2);
}

TEST_F(UpgradeTest, PrivilegesShortenRunningAndLaterDeliveries) {
    StartWith(1000, 2, 2);
    Buy(kMachine);
    Frame(100);
    Items().AddItemNum(ItemId::FastDelivery, 1);
    Buy(kRoom);
    // The halving covers the whole duration from its start: 600 of 1200 seconds, which is
    // 12:10:00. Halving the 1100 seconds still left would give 12:10:50.
    EXPECT_EQ(Upgrades().GetArrivalTime(kMachine), "20260305121000");
    // The room was bought after the privilege, so its 601 seconds became 300, and it now arrives
    // before the machine, which has 500 left.
    EXPECT_EQ(Upgrades().GetMiniOverTime(), 300);

    Items().AddItemNum(ItemId::InstantDelivery, 1);
    Buy(kMachine);
    EXPECT_EQ(LevelOf(kRoom), 3);
    // The privilege delivered the running step to level 2, and the purchase after it arrived at
    // once as level 3.
    EXPECT_EQ(LevelOf(kMachine), 3);
}

TEST_F(UpgradeTest, ALevelAboveTheBaseCapArrivesWhileAnotherHotelIsCurrent) {
    // Progress in hotel 11 has opened the room's third step, which goes past the cap of 3 and
    // takes an hour.
    StartWith(300, 0, 3, {{11, 11104}});
    Buy(kRoom);

    Start();
    ASSERT_EQ(Level().CurChapter(), 12);
    // As the hotel's upgrade window would have, earlier in this run.
    Upgrades().GetUpgradeInstallationConf(11);
    Items().AddItemNum(ItemId::InstantDelivery, 1);
    EXPECT_EQ(LevelOf(kRoom), 4);
}

TEST_F(UpgradeTest, APrivilegeReachesOnlyTheHotelsWhoseListsThisRunHasBuilt) {
    StartWith(300, 0, 3, {{11, 11104}});
    Buy(kRoom);

    Start();
    // Same start as the test before, but hotel 11's list was not built in this run. The delivery
    // is left running, neither finished nor lost.
    Items().AddItemNum(ItemId::InstantDelivery, 1);
    EXPECT_EQ(LevelOf(kRoom), 3);
    EXPECT_TRUE(Upgrades().IsDelivering(kRoom));
    EXPECT_THAT(Upgrades().upOverList, testing::IsEmpty());
}

TEST_F(UpgradeTest, FastDeliveryHalvesADeliveryOnceAndTheCountdownFollows) {
    StartWith(1000, 2, 2);
    Buy(kMachine);
    Frame(100);
    Items().AddItemNum(ItemId::FastDelivery, 1);
    EXPECT_EQ(Upgrades().GetMiniOverTime(), 500);

    // A second privilege, and the same one lost at a season's end and granted again.
    Items().AddItemNum(ItemId::FastDelivery, 1);
    // Taking the privilege away and granting it again must not halve the same delivery a second
    // time.
    Items().SubItem(ItemId::FastDelivery, 2);
    Items().AddItemNum(ItemId::FastDelivery, 1);
    EXPECT_EQ(Upgrades().GetArrivalTime(kMachine), "20260305121000");

    Buy(kRoom);
    // This delivery began with the privilege held, so it is already halved. That has to be
    // remembered too, or the next grant would make it 150.
    EXPECT_EQ(Upgrades().SecondsLeft(kRoom), 300);
    Items().SubItem(ItemId::FastDelivery, 1);
    Items().AddItemNum(ItemId::FastDelivery, 1);
    EXPECT_EQ(Upgrades().SecondsLeft(kRoom), 300);
}

TEST_F(UpgradeTest, ADeliveryOfAnOlderSaveCountsAsHalvedIfThePrivilegeWasHeld) {
    // Older saves hold the arrival without a mark of the halving.
    struct Case {
        int heldBefore;
        int secondsLeft;
        int secondsAfterGrant;
    };
    // With the privilege held before, the 300 seconds are taken as already halved and stay.
    // Without it, the grant halves 1200 to 600.
    for (const Case test : {Case{1, 300, 300}, Case{0, 1200, 600}}) {
        SCOPED_TRACE(test.heldBefore);
        // Saved before StartWith(), so the run begins with the old delivery and the old privilege
        // in place.
        DataUtils::SaveData(PlayerPrefsKey::CommonItem, ItemId::FastDelivery, test.heldBefore);
        DataUtils::SaveData(PlayerPrefsKey::UpGradeItemTime, kMachine,
                            fmt::format("2026030512{:02}{:02}", test.secondsLeft / 60, test.secondsLeft % 60));
        StartWith(0, 0, 1);
        Upgrades().UpdateMinTimeExpress();
        Items().AddItemNum(ItemId::FastDelivery, 1);
        EXPECT_EQ(Upgrades().SecondsLeft(kMachine), test.secondsAfterGrant);
    }
}

TEST_F(UpgradeTest, WhatAPrivilegeDeliversInTheHubIsShownThoughNoCountdownLeadsThere) {
    StartWith(1000, 2, 2);
    Buy(kMachine);
    WindowMgr::Instance().OpenWin(WinName::Main);
    Items().AddItemNum(ItemId::InstantDelivery, 1);
    // The instant delivery leaves no countdown running. What arrived must still be shown, so the
    // hub cannot rely on the countdown alone.
    EXPECT_EQ(Upgrades().MinTimeExpressId(), UpgradeCompontents::kNone);
    Upgrades().OpenExpressWinFormMain();
    EXPECT_THAT(TakeWindows(), ElementsAre("ExpressWin", "MainWin"));
}

TEST_F(UpgradeTest, LockedAndRunningUpgradesAreNeitherRecommendedNorCounted) {
    StartWith(50, 0, 1);
    Upgrades().UpdateUpGradeRecormmend();
    // The machine would be affordable at 50 gold but is still locked. The room is recommended
    // although its price of 100 is out of reach, so nothing counts as possible.
    EXPECT_EQ(Upgrades().RecommendId(), kRoom);
    EXPECT_FALSE(Upgrades().HasSomeCouldUp());

    Win();
    Upgrades().UpdateUpGradeRecormmend();
    EXPECT_EQ(Upgrades().RecommendId(), kMachine);
    EXPECT_TRUE(Upgrades().HasSomeCouldUp());

    Buy(kMachine);
    Items().AddItemNum(ItemId::Gold, 60);
    // The added gold refreshes the recommendation without a call here. The machine is on its way
    // and drops out, and 60 gold do not pay for the room.
    EXPECT_EQ(Upgrades().RecommendId(), kRoom);
    EXPECT_FALSE(Upgrades().HasSomeCouldUp());
}

}  // namespace
}  // namespace bellhop
