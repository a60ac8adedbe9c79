/*
 * Interrupts levels with valet parking, a stage show and a shop, and checks that cars, song,
 * waiter and goods do not outlive them. A bot plays until a chosen moment holds, then the test
 * pauses and quits, uses up the time or changes hotel. The quiet-hub check and a replay without
 * lost orders or guests show that nothing was carried over. The last test finishes the final level
 * instead and checks that the hub still works.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "framework/presentation/SpineAniHandle.h"
#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/attraction/MultiSouvenirs.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Waiter.h"
#include "level/stop/AttachControl.h"
#include "playtest/bot/Errands.h"
#include "playtest/bot/LevelBot.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

class ResortTest : public GameTest {
protected:
    static constexpr int kStarGlobe = 15901;

    static AttachControl& Stop(OrderType kind) { return *LevelMgr::Instance().GetAttachControl(kind); }
    static Waiter& TheWaiter() { return *EntityMgr::Instance().waiter; }

    // Reads the animation from the scene object bound to the stop, so the stop must exist and its
    // part must carry a SpineAniHandle.
    static std::string Playing(OrderType stop, std::string_view part) {
        return Stop(stop).bindSceneThing->Part(part).Require<SpineAniHandle>()->GetCurAniName();
    }

    // Searches the whole scene for active nodes named "hou", so a car counts wherever it hangs in
    // the tree.
    static auto CarsInSight() {
        return std::ranges::count_if(Scene::Get().Root().Subtree(),
                                     [](const Node* node) { return node->name == "hou" && node->ActiveInScene(); });
    }

    static bool WaiterDrives() { return EntityMgr::Instance().GetWaiterCar() != nullptr; }
    static bool DriverWaits() { return Stop(OrderType::Valet).GetCurReadyGuest() != nullptr; }
    static bool WaiterDrivesDuringASong() { return WaiterDrives() && Playing(OrderType::Arena, "QunZong") == "all"; }

    // Steps the bot until the moment holds, testing before each step so that a moment already
    // reached is not played past. The limit of 90 seconds is measured in played frames. A failed
    // ASSERT_LT returns from this helper only, and the calling test goes on.
    void PlayUntil(bool (*moment)()) {
        LevelBot bot(driver);
        bot.PlayFor(0);
        for (const std::int64_t start = driver.PlayedFrames(); !moment(); bot.Step()) {
            ASSERT_LT(driver.SecondsSince(start), 90) << "the moment never came";
        }
    }

    void RunOutOfTime() {
        LevelCompontents& level = LevelCompontents::Instance();
        level.ChangeFightTime(-level.fightTime.Value());
        driver.UntilWindow("ReLiveWin");
    }

    void ExpectAQuietHub() {
        driver.Until([] { return EntityMgr::Instance().Guests().empty(); }, "the guests to leave", 40);
        // Cars and animations get three more seconds after the last guest has gone, because the
        // checks below do not wait.
        driver.Wait(3);
        EXPECT_EQ(CarsInSight(), 0);
        EXPECT_FALSE(TheWaiter().IsWalking());
        // One sum covers both hands: it is 0 when neither holds an item id.
        EXPECT_EQ(TheWaiter().leftHanderId.Value() + TheWaiter().rightHanderId.Value(), 0);
        EXPECT_THAT(Playing(OrderType::Arena, "QunZong"), testing::AnyOf("noone", ""));
        EXPECT_FALSE(Stop(OrderType::SouvenirsShow).InstallationAs<MultiSouvenirs>()->HasNeedId(kStarGlobe));
    }

    void ExpectAFaultlessWin() {
        Play("start-level");
        LevelBot bot(driver);
        EXPECT_TRUE(bot.Play());
        EXPECT_EQ(bot.statistics.lostOrderCount + bot.statistics.lostGuestCount, 0);
    }
};

// Level 15114 opens with a driver, and has a show and shoppers.

TEST_F(ResortTest, QuittingWhileACarWaitsOrIsBeingParkedLeavesNothingBehind) {
    Play("start-level 15114 9000");
    // The moments go from a waiting driver, to a waiter at the wheel, to a drive while the crowd's
    // animation is "all", so each round breaks off a different stage of the parking.
    for (const auto moment : {DriverWaits, WaiterDrives, WaiterDrivesDuringASong}) {
        PlayUntil(moment);
        driver.Tap("FightWin/btnPause");
        driver.Wait(2);
        EXPECT_TRUE(moment());
        EXPECT_GT(CarsInSight(), 0);
        Play("tap FightPauseWin/btnExit\ntap FightExitWin/btnExit\nhub");
        ExpectAQuietHub();
        Play("start-level");
        LevelBot(driver).PlayFor(0);
        // The barrier must start the new level closed, even though the level before was left with
        // a car waiting or under way.
        EXPECT_THAT(Playing(OrderType::CarPack, "LanGan"), testing::StartsWith("close"));
    }
    Play("play-level");
}

TEST_F(ResortTest, ADriveThatTimeCutsShortDoesNotReachIntoTheRetry) {
    Play("start-level 15114 9000");
    PlayUntil(WaiterDrivesDuringASong);
    const auto song = testing::Contains(testing::StartsWith("song"));
    // Without a song playing here, the check for silence after the time runs out would pass
    // without proving anything.
    ASSERT_THAT(Audio::Get().Playing(), song);
    RunOutOfTime();
    EXPECT_THAT(Audio::Get().Playing(), testing::Not(song));
    Play("tap ReLiveWin/btnCloseRelive\ntap FailWin/btnCloseRePlay\nhub");
    ExpectAQuietHub();
    ExpectAFaultlessWin();
}

TEST_F(ResortTest, ChangingHotelTakesTheCarsAndTheSingerAway) {
    Play("start-level 15114 9000");
    PlayUntil(WaiterDrivesDuringASong);
    Play("tap FightWin/btnPause\ntap FightPauseWin/btnExit\ntap FightExitWin/btnExit\nuntil MainWin");
    bool carWasOut = false;
    // Runs while SwitchHotel plays its frames. Each frame still in chapter 15 overwrites the flag,
    // so it ends with the state of the last frame before the chapter changed: cars on an earlier
    // frame alone do not count.
    driver.onFrame = [&] {
        if (LevelCompontents::Instance().CurChapter() == 15) {
            carWasOut = CarsInSight() > 0;
        }
    };
    SwitchHotel(driver, 14);
    // The callback refers to a local variable, so it must be gone before the test returns.
    driver.onFrame = nullptr;
    EXPECT_TRUE(carWasOut) << "the hotel changes while guests drive off";
    EXPECT_EQ(CarsInSight(), 0);
    EXPECT_TRUE(EntityMgr::Instance().Guests().empty());

    SwitchHotel(driver, 15);
    ExpectAQuietHub();
    ExpectAFaultlessWin();
}

TEST_F(ResortTest, WinningTheLastLevelOfTheGameLeavesAHubThatStillWorks) {
    // Winning 15120 must move the saved progress to 15121 although no further hotel is offered.
    // The restart checks that the hub also comes up from that save, now without the level button
    // but with a working upgrade window.
    Play("start-level 15120 99999\nplay-level 1");
    QuitLevel(driver);
    Play(R"(see MainWin/btnLevelInfo
            gone MainWin/ImgNexHotel
            start-level
            play-level
            hub
            expect chapterprogress_15 15121
            restart
            hub
            gone MainWin/btnLevelInfo
            tap MainWin/btnUpgrade
            until UpgradeWin)");
    SwitchHotel(driver, 11);
    SwitchHotel(driver, 15);
}

}  // namespace
}  // namespace bellhop
