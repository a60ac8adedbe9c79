/*
 * Plays one crowded level again and again with random taps, ends it at a random moment and checks
 * that guests, rooms, staff, badges and cars have come to rest. A failed level is given up by
 * refusing its revive; any other is won outright and its progress is put back. Each round starts
 * in the hotel that the last one left, so leftovers would carry over.
 */
#include "engine/core/Random.h"
#include "framework/save/DataUtils.h"
#include "hub/scene/SceneControl.h"
#include "level/scene/LevelMgr.h"
#include "tests/support/HotelTest.h"

namespace bellhop {
namespace {

using LevelEndTest = HotelTest;

TEST_F(LevelEndTest, EndingAtAnyMomentLeavesTheHotelEmptyAndTidy) {
    constexpr int kRounds = 40;
    content.Write("hotels/Chapter15_installation.csv", "15820,0,,,,,6,,15101,,,,,0,0,,Food,1\r\n");
    Begin({.guests = {R"("Valet,CheckIn,Room,CheckOut,CarPack",1,0.5,,)", R"("CheckIn,Room,CheckOut",2,1,,)",
                      R"(BathHouse,0,1,"11006,11008,11006","1,1,1")", R"(Arena,0,1,"15820,15820","1,3")",
                      R"("Valet,CheckIn,Room,CheckOut,CarPack",0,1,,)", R"("CheckIn,Room,CheckOut",1,2,,)"},
           .targetNum = 9999,
           .car = "0,,1.5,352,353,go,halt"});
    const auto& stops = LevelMgr::Instance().sceneCtl->attachCtls;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // A round has up to about 40 seconds of taps, or none at all. It stops early once the
        // level has failed and paused.
        for (int taps = Random::Range(0, 200); taps > 0 && !Fight().Pause(); --taps) {
            stops[Random::Index(stops)]->OnCick();
            driver.Wait(0.2);
        }
        if (round % 2 == 0 && !Fight().Pause()) {
            // The target is out of reach, so this always fails the level in even rounds.
            RunOutOfTime();
        }
        if (Fight().Pause()) {
            Fight().OnCanelReive();
        } else {
            Fight().OnVictory();
            // The victory has moved on to the next level. Saving the one before it and reading the
            // data again lets the next round play the same level.
            DataUtils::SaveData(PlayerPrefsKey::CHAPTERPROGRESS, HotelIds::FirstHotel, Level().CurLevel() - 1);
            Level().InitData();
        }

        AwaitEmptyHotel();
        AwaitWaiter();
        driver.Wait(3);
        for (const auto& stop : stops) {
            EXPECT_FALSE(stop->HasWaitGuest()) << stop->name;
            EXPECT_EQ(stop->Badge().Text(), "") << stop->name;
        }
        EXPECT_EQ(RoomAt("roomA").roomStatus, RoomStatus::Idle);
        EXPECT_EQ(RoomAt("roomB").roomStatus, RoomStatus::Idle);
        // Item 0 stands for an empty hand, and the left one is found first.
        EXPECT_EQ(TheWaiter().MatchHander(0), Hand::Left);
        EXPECT_EQ(TheWaiter().rightHanderId.Value(), 0);
        EXPECT_EQ(TheWaiter().guideAddSpeed, 1);
        EXPECT_EQ(Entities().receptionist->behaviorStatus, BehaviorStatus::Idle);
        EXPECT_TRUE(FindNodes("zuowei1").empty()) << "a car was left behind";
        Fight().OnTargetShowEnd(true);
    }
}

}  // namespace
}  // namespace bellhop
