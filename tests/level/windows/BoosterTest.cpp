/*
 * Follows the boosters from the start pop-up, the pause window and the level's HUD to their effect
 * and their cost. The tests usually begin with two of each, touch the windows through Play
 * scripts, and then compare the level's rates and the remaining stock. Pop-up boosters are charged
 * when they are applied, whereas those in the HUD act at the tap.
 */
#include "engine/scene/Node.h"
#include "framework/time/TimerMgr.h"
#include "level/boosters/LevelItem.h"
#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/installation/Lodging.h"
#include "level/staff/Waiter.h"
#include "tests/level/windows/LevelWindowTest.h"

namespace bellhop {
namespace {

constexpr std::string_view kTwoOfEach =
    "set commonitem_1 2\nset commonitem_2 2\nset commonitem_3 2\nset commonitem_4 2\nset commonitem_5 2";

using BoosterTest = LevelWindowTest;

int DirtyRooms() {
    int dirty = 0;
    for (const auto& installation : EntityMgr::Instance().hotelInstallations) {
        // The cast gives null for an installation that is not a Lodging, and such a one counts as
        // not dirty.
        const auto* room = dynamic_cast<Lodging*>(installation.get());
        dirty += room && room->IsDirty() ? 1 : 0;
    }
    return dirty;
}

TEST_F(BoosterTest, ThoseChosenBeforeOrInThePauseTakeEffectAndCostOneEach) {
    OpenStartPopup(11116, kTwoOfEach);
    const float usualSpeed = EntityMgr::Instance().waiter->GetSpeed();
    // Booster 3 is tapped twice, which chooses it and takes the choice back, so the gold rate is
    // still 1 at the start.
    Play("tap LevelDataWin/Booster1\ntap LevelDataWin/Booster2\ntap LevelDataWin/Booster3\ntap LevelDataWin/Booster3");
    StartLevel();
    EXPECT_GT(EntityMgr::Instance().waiter->GetSpeed(), usualSpeed);
    EXPECT_LT(Level().makeSpeedRate, 1);
    EXPECT_EQ(Level().goldRate, 1);

    Play("tap FightWin/btnPause\nuntil FightPauseWin\ntap FightPauseWin/Booster3\ntap FightPauseWin/btnContinue");
    EXPECT_TRUE(Fight().Running());
    EXPECT_EQ(Level().goldRate, 2);

    // A second pause with nothing chosen must not charge again: each of the three goes from 2 to 1
    // and stays there.
    Play("tap FightWin/btnPause\nuntil FightPauseWin\ntap FightPauseWin/btnContinue");
    for (const int booster : {1, 2, 3}) {
        EXPECT_EQ(Items().GetItemNum(booster), 1) << booster;
    }
}

TEST_F(BoosterTest, NoneIsTakenWhenTheLevelCannotStart) {
    OpenStartPopup(11116, kTwoOfEach);
    // Taking away exactly the energy there is leaves none, so the play button cannot start the
    // level.
    Items().SubItem(ItemId::Energy, Items().Energy());
    Play("tap LevelDataWin/Booster1\ntap LevelDataWin/btnEasy\nwait 1");
    EXPECT_FALSE(Fight().InFighScene());
    EXPECT_EQ(Items().GetItemNum(1), 2);
}

TEST_F(BoosterTest, AFreePeriodAppliesItWithoutCostAndThenEnds) {
    OpenStartPopup(11116, kTwoOfEach);
    Items().AddItemNum(4003, 1);
    // The pop-up is closed and opened again so that it shows the free period granted after its
    // first opening.
    Play(
        "tap LevelDataWin/btnClose\ntap MainWin/btnLevelInfo\nuntil LevelDataWin\nsee LevelDataWin/Booster3/objTime 0");
    StartLevel();
    EXPECT_EQ(Level().goldRate, 2);
    EXPECT_EQ(Items().GetItemNum(3), 2);

    Play("tap FightWin/btnPause\nsee FightPauseWin/Booster3/objTime\ngone FightPauseWin/Booster3/objTime 61");
}

TEST_F(BoosterTest, AFreeOneCostsNothingAlsoWhenItsWindowIsGoneBeforeItIsApplied) {
    OpenStartPopup(11116, kTwoOfEach);
    Items().AddItemNum(4003, 1);
    Play(
        "tap LevelDataWin/btnClose\ntap MainWin/btnLevelInfo\nuntil LevelDataWin\nsee LevelDataWin/Booster3/objTime 0");
    // The start pop-up applies its boosters after it has hidden, which stops the countdown of a free one.
    LevelItem& booster = *FindNodes("LevelDataWin/Booster3").at(0)->Require<LevelItem>();
    // Hiding the node by hand brings about the state in which the pop-up applies its boosters.
    booster.node().SetActive(false);
    EXPECT_TRUE(booster.AddUesItem());
    EXPECT_TRUE(Level().HasSomeItem(LevelItemType::DoubleGold));
    EXPECT_EQ(Items().GetItemNum(3), 2);
}

TEST_F(BoosterTest, EachUnlocksAtItsLevel) {
    OpenStartPopup(11108, kTwoOfEach);
    Play("gone LevelDataWin/Booster1/objLock 0\nsee LevelDataWin/Booster2/objLock 0");
    StartLevel();
    Play("see FightWin/Booster5 0\ngone FightWin/Booster4 0");
}

TEST_F(BoosterTest, TheHudFiresThemAtOnce) {
    Begin(11116, kTwoOfEach);
    // Despite its name this call leaves rooms that need cleaning, as the assertion after it
    // confirms.
    EntityMgr::Instance().ChangeAllRoomToClean();
    ASSERT_GT(DirtyRooms(), 0);
    const auto patience = [] { return EntityMgr::Instance().Guests().at(0)->CurWaitType(); };
    driver.Wait(5);
    // The guest has to be yellow first, or green at the end would prove nothing.
    driver.Until([&] { return patience() == WaitType::Yellow; }, "the first guest to grow impatient");
    Play("tap FightWin/Booster5\ntap FightWin/Booster4\nwait 2\ntext FightWin/Booster5/txtNum 1");
    EXPECT_EQ(DirtyRooms(), 0);
    EXPECT_EQ(patience(), WaitType::Green);
    EXPECT_EQ(Items().GetItemNum(4), 1);
    EXPECT_EQ(Level().statistics.useVoiceTimes, 1);
    EXPECT_EQ(Level().statistics.useMagicTimes, 1);
}

TEST_F(BoosterTest, AnEmptyOneOpensTheShopAndTheLevelWaitsForIt) {
    // No stock is given here, so the tap leads to the shop instead of an effect.
    Begin(11116);
    Play("tap FightWin/Booster4\nuntil ShopItemWin");
    EXPECT_TRUE(Fight().Pause());
    Play("tap ShopItemWin/btnClose\ngone ShopItemWin");
    EXPECT_TRUE(Fight().Running());
}

TEST_F(BoosterTest, TheHudIgnoresPauseAndBoostersUntilTheLevelRuns) {
    Begin(11116, kTwoOfEach);
    RunOutOfTime();
    // The replay reaches the short time after the target window has gone and before the fight
    // begins, and both taps fall into it.
    Play(
        "tap ReLiveWin/btnCloseRelive\ntap FailWin/btnReplay\nuntil LevelDataWin\ntap LevelDataWin/btnEasy\n"
        "until LevelTargetWin\ngone LevelTargetWin\ntap FightWin/btnPause 0\ntap FightWin/Booster4 0");
    ASSERT_FALSE(Fight().Fighting());
    // A pause accepted too early would have stopped the timers, and the level would then not come
    // to run.
    EXPECT_FALSE(TimerMgr::Instance().IsPause());
    EXPECT_EQ(Items().GetItemNum(4), 2);
    driver.Until([] { return Fight().Running(); }, "the level");
}

}  // namespace
}  // namespace bellhop
