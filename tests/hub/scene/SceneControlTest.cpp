/*
 * Plays the game from the hub into a level and back, and checks what the camera shows and when the
 * stops accept taps. View() and WaiterOrders() read the running game's shared instances, so each
 * check sees the state left by the steps before it. The CameraControllerTest cases drive the
 * camera directly: SetBounds comes first, because it sets the limits and widths that the later
 * moves use.
 */
#include "engine/scene/Node.h"
#include "engine/world/Camera.h"
#include "hub/scene/CameraController.h"
#include "hub/scene/SceneControl.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Waiter.h"
#include "level/stop/AttachControl.h"
#include "tests/support/GameTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

class SceneControlTest : public GameTest {
protected:
    static Rect View() { return Camera::Main()->VisibleRect(); }

    void TapLinen() {
        // The rectangle is in world units. It is converted at the moment of the tap, because hub
        // and level show different widths of the world.
        const Rect linen = LevelMgr::Instance().GetAttachControl(OrderType::Clean)->tapRect;
        driver.TapAt(Camera::Main()->WorldToScreen(linen.Center()));
    }

    static int WaiterOrders() { return EntityMgr::Instance().waiter->GetOrderNum(); }
};

TEST_F(SceneControlTest, TheFirstLevelStartsWithoutTheHub) {
    driver.EnsurePlaying();
    driver.Wait(0.1);
    EXPECT_NEAR(View().Width(), 23.38, 0.01);
    driver.Until([] { return FightLogic::Instance().Fighting(); }, "the level");
    EXPECT_FALSE(WindowMgr::Instance().GetWindow(WinName::Main));
}

TEST_F(SceneControlTest, StopsTakeTapsOnlyWhileTheLevelRuns) {
    Play("include saves/early\nuntil MainWin");
    FightLogic& fight = FightLogic::Instance();
    // Kept from before the level, to compare with the view after the return.
    const Rect hub = View();
    TapLinen();
    EXPECT_EQ(WaiterOrders(), 0);

    ASSERT_TRUE(fight.EnterLevel());
    driver.Wait(0.5);
    // Half a second into the move, input is still blocked.
    EXPECT_FALSE(WindowMgr::Instance().CanClick());
    driver.Until([&] { return fight.Fighting(); }, "the level");
    EXPECT_NEAR(View().Width(), 23.38, 0.01);
    EXPECT_NEAR(View().Center().Length(), 0, 0.001);
    fight.PauseFight();
    TapLinen();
    EXPECT_EQ(WaiterOrders(), 0);
    fight.ResumeFight();
    TapLinen();
    EXPECT_EQ(WaiterOrders(), 1);

    fight.OnExit();
    Play("until MainWin");
    EXPECT_NEAR(View().Width(), hub.Width(), 0.001);
}

TEST_F(SceneControlTest, TheHubIsDraggedWithinItsBoundsButNotUnderAPopUp) {
    Play("include saves/early\nuntil MainWin");
    // The last two numbers are the widths of the level and hub views in hundredths: 4000 shows 40
    // units. Bounds 50 wide therefore leave the view 5 units of play to either side of the middle.
    CameraController::Instance()->SetBounds({{-25, -12}, {25, 12}}, 2338, 4000);
    Play("drag 1400 600 500 600\nwait 1");
    EXPECT_NEAR(View().max.x, 25, 0.001);

    WindowMgr::Instance().OpenWin(WinName::LevelData);
    // This drag runs the other way and would pull the view off its right edge if it reached the
    // hub.
    Play("until LevelDataWin\ndrag 800 600 1200 600\nwait 1");
    EXPECT_NEAR(View().max.x, 25, 0.001);
}

using CameraControllerTest = SceneTest;

TEST_F(CameraControllerTest, TheHubViewShrinksToItsBounds) {
    // The view is 16:9 and wants 40 units. The first bounds have room for that, the second are
    // only 30 wide, and the third are 18 high, which allows 18 * 16 / 9 = 32.
    const std::pair<Rect, float> widths[] = {
        {{{-30, -20}, {30, 20}}, 40},
        {{{-15, -20}, {15, 20}}, 30},
        {{{-30, -9}, {30, 9}}, 32},
    };
    for (const auto& [bounds, width] : widths) {
        CameraController::Instance()->SetBounds(bounds, 2338, 4000);
        EXPECT_NEAR(Camera::Main()->VisibleRect().Width(), width, 0.001);
    }
}

TEST_F(CameraControllerTest, AZoomBetweenEqualSizesStillSlidesHomeAndLowersTheShield) {
    CameraController& camera = *CameraController::Instance();
    camera.SetBounds({{-30, -20}, {30, 20}}, 2338, 2338);
    camera.FocusPoint({8, 3}, true);
    int arrivals = 0;
    camera.EnterMain({kUnowned, [&] { ++arrivals; }});
    camera.EnterLevel({kUnowned, [&] { ++arrivals; }});
    driver.Wait(1.1);
    // Both moves count into the same variable. The second starts before the first can arrive, and
    // just one arrival is reported.
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(camera.node().Position().Length(), 0, 0.001);
    EXPECT_TRUE(WindowMgr::Instance().CanClick());
}

}  // namespace
}  // namespace bellhop
