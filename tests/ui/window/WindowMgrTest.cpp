/*
 * Opens, closes and taps windows through the WindowMgr singleton, then checks the click shield,
 * the reported moments and what is left behind. The fixture subscribes to the moments in its
 * constructor, so its list covers a test from the first open. BusyWin serves the failure and
 * disposal tests: its callbacks lead to one static counter, which can still be read once the
 * window is gone. A window may finish opening in a later frame, so the driver has to advance
 * before its content is checked.
 */
#include "engine/audio/Audio.h"
#include "engine/controls/Button.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/events/EvtManager.h"
#include "framework/resources/ResMgr.h"
#include "framework/time/TimerMgr.h"
#include "tests/support/GameTest.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

using testing::ElementsAre;

/// Starts one of everything that can outlive a window.
class BusyWin : public WindowBase {
public:
    BusyWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

    void StartLoads() {
        ResMgr::Instance().InstantiateAsync("Spinner", {this, &BusyWin::Count}, &Transform());
        UIExp::setSprite(Widget<Image>("content/frame"), "item_1", true, {this, &BusyWin::Count});
    }

    static inline int calls = 0;

protected:
    void AddListener() override { AddListen("ping", {this, &BusyWin::Count}); }
    void SecondsUpdate() override { Count(); }
    void OnShow() override {
        AddSecondsUpdateTimer();
        EvtManager::Instance().AddListener("pong", {this, &BusyWin::Count});
        TimerMgr::Instance().AddTimer(3, {this, &BusyWin::Count});
        Tweens::Move(*Child("content"), {5, 5}, 3).OnComplete({this, &BusyWin::Count});
    }

private:
    // Reads the window's own name, so a callback that comes after disposal would touch the object
    // itself and not just the static counter.
    void Count() { calls += Name().empty() ? 0 : 1; }
};

struct WindowMgrTest : SceneTest {
    WindowMgrTest() {
        windows.onMoment.Add(
            {kUnowned, [this](WindowMoment moment, const std::string&) { moments.push_back(moment); }});
    }

    WindowMgr& windows = WindowMgr::Instance();
    std::vector<WindowMoment> moments;
};

TEST_F(WindowMgrTest, TheConfirmPopUpOpensWithSoundAndConfirmsOnce) {
    int confirmed = 0;
    UIUtils::ShowSurePop("好吗？", {kUnowned, [&] { ++confirmed; }});
    EXPECT_FALSE(windows.CanClick());
    Play("until SurePopWin\ntext SurePopWin/txtTitle 提示");
    EXPECT_TRUE(windows.CanClick());
    EXPECT_EQ(Audio::Get().Started().size(), 1U);

    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const Vec2 sure = ReachablePoint("btnSure").value();
    driver.TapAt(sure);
    // The point was looked up before the first tap, so the second lands there even if the button
    // is no longer reachable. The callback must still run only once.
    driver.TapAt(sure);
    Play("gone SurePopWin");
    EXPECT_EQ(confirmed, 1);
    EXPECT_THAT(moments, ElementsAre(WindowMoment::Show, WindowMoment::ShowEnd, WindowMoment::Hide));
}

TEST_F(WindowMgrTest, ShowsAndHidesBeforeThePrefabArrivesLeaveTheShieldLevel) {
    windows.OpenWin(WinName::NetConect, {70013});
    windows.CloseWin(WinName::NetConect);
    windows.OpenWin(WinName::NetConect);
    UIUtils::ShowSurePop("", {});
    windows.CloseWin(WinName::SurePop);
    // Neither the repeated open of NetConect nor the two closes may change the count here: it is
    // one level for each of the two windows, not one for each call.
    EXPECT_EQ(windows.ShieldNum(), 2);
    driver.Frame();
    EXPECT_EQ(windows.ShieldNum(), 0);
    EXPECT_EQ(TextAt("NetConectWin/txtDes"), "提示");
    EXPECT_TRUE(FindNodes("SurePopWin").empty());
    EXPECT_THAT(moments, ElementsAre(WindowMoment::Show, WindowMoment::ShowEnd));
}

TEST_F(WindowMgrTest, AWindowIsReleasedAfterHidingUnlessItIsBackByThen) {
    UIUtils::ShowNetConect(70013);
    driver.Frame();
    UIUtils::HideNetConect();
    UIUtils::ShowNetConect(70013);
    // The same wait ends in a release further down, so it is long enough to show that reopening
    // kept the window.
    driver.Wait(1);
    EXPECT_TRUE(windows.HasShow(WinName::NetConect));
    UIUtils::HideNetConect();
    driver.Wait(1);
    EXPECT_FALSE(windows.GetWindow(WinName::NetConect));
    EXPECT_EQ(windows.PopPanel().ChildCount(), 0);
}

TEST_F(WindowMgrTest, AWindowThatCannotBeBuiltFreesTheScreen) {
    windows.Register<BusyWin>("NoSuchPrefab");
    EXPECT_FALSE(windows.OpenWin("NoSuchWindow"));
    windows.OpenWin("NoSuchPrefab");
    driver.Frame();
    EXPECT_TRUE(windows.CanClick());
    EXPECT_FALSE(windows.GetWindow("NoSuchPrefab"));
    EXPECT_EQ(driver.log().TakeErrors().size(), 2U);
}

TEST_F(WindowMgrTest, NothingPendingReachesADisposedWindow) {
    windows.Register<BusyWin>("FramedPopup");
    const Weak<BusyWin> window = static_cast<BusyWin*>(windows.OpenWin("FramedPopup"));
    driver.UntilWindow("FramedPopup");
    window->Hide();
    // Fresh loads start before each frame until the weak pointer turns null, so some were just
    // started in whichever frame the window goes.
    while (window) {
        window->StartLoads();
        driver.Frame();
    }
    // Calls made while the window lived are allowed, so the count starts over here. The wait of 5
    // below outlasts the timer and the tween, which were given 3.
    BusyWin::calls = 0;
    EvtManager::Instance().DispatchEvent("ping");
    EvtManager::Instance().DispatchEvent("pong");
    driver.Wait(5);
    EXPECT_EQ(BusyWin::calls, 0);
}

}  // namespace
}  // namespace bellhop
