/*
 * Puts a scripted feature behind one button of the main window and checks the button's lock, red
 * dot, countdown and unlocking. ScriptedButton takes its answers from the fixture's `feature`, so
 * a test steers the button by writing to that struct and reads clicks and refreshes back from it.
 * StartAt registers the button and the dot's rule after launch but before login, so that both are
 * in place when the main window appears.
 */
#include "engine/scene/Node.h"
#include "framework/events/EvtManager.h"
#include "hub/feature/FunctionOpenCheck.h"
#include "tests/support/GameTest.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

struct ScriptedFeature {
    bool open = false;
    float secondsLeft = 1000;
    int clicks = 0;
    int refreshes = 0;
};

class ScriptedButton : public FeatureButton {
public:
    // Keeps a reference to what the pointer leads to, so the pointer must not be null and the
    // feature must outlive the button.
    ScriptedButton(FunctionOpenCheck& owner, ScriptedFeature* feature) : FeatureButton(owner), feature_(*feature) {}

    bool Open() const override { return feature_.open; }
    void OnClick() override { ++feature_.clicks; }
    float OverTime() const override { return feature_.secondsLeft; }
    void Refresh() override {
        ++feature_.refreshes;
        button.ShowIcon("FreeAdIcon");
        button.StartCountdown();
    }

private:
    ScriptedFeature& feature_;
};

/// The achievements' button, which shows locked from level 11104 on, for a feature that the test controls.
class FunctionOpenCheckTest : public GameTest {
protected:
    void StartAt(const std::string& level) {
        Play("include saves/early\nset chapterprogress_11 " + level + "\nlaunch");
        FeatureButtons::Instance().Add<ScriptedButton>(FunctionOpenType::ACHIEVEMENT, &feature);
        // The rule always asks for a dot, so when the dot is absent the cause is the button's
        // state.
        RedPointCompontents::Instance().SetRule(RedPointEvt::Achievement, [] { return true; });
        Play("login\nuntil MainWin\nwait 1");
    }

    void ShowMainWinAgain() {
        WindowMgr::Instance().CloseWin(WinName::Main);
        driver.Wait(1);
        WindowMgr::Instance().OpenWin(WinName::Main);
        driver.Wait(1);
    }

    static FunctionOpenCheck& Check() { return *FindNodes("btnAchievement").at(0)->Require<FunctionOpenCheck>(); }

    ScriptedFeature feature;
};

TEST_F(FunctionOpenCheckTest, ALockedButtonExplainsItselfAndHasNoDot) {
    StartAt("11104");
    Play("see btnAchievement/imgLock\ngone btnAchievement/red\ntap btnAchievement\nsee TipPanel/*=成就");
    EXPECT_EQ(feature.clicks, 0);
}

TEST_F(FunctionOpenCheckTest, AHiddenButtonSleepsUntilTheMainWindowIsNextShown) {
    StartAt("11103");
    feature.open = true;
    // Level 11103 is one short of the level that shows the button locked. Neither the feature's
    // opening nor this event brings the hidden button back; the next showing of the window does.
    EvtManager::Instance().DispatchEvent(EvtName::ActivityOpen, {FunctionOpenType::League});
    Play("gone btnAchievement 0");

    ShowMainWinAgain();
    Play("see btnAchievement/red\ngone btnAchievement/imgLock\ntap btnAchievement");
    EXPECT_EQ(feature.clicks, 1);
    EXPECT_EQ(FindNodes("btnAchievement/tv").size(), 1U);
}

TEST_F(FunctionOpenCheckTest, AtZeroTheCountdownRefreshesAnOpenButtonAndHidesAClosedOne) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    feature = {.open = true, .secondsLeft = 3725};
    StartAt("11104");
    Play("text btnAchievement/txtTime 01:02:05");

    // Assigning the whole struct also sets the counters back to zero, so the check below counts
    // only refreshes from here on.
    feature = {.open = true, .secondsLeft = 0};
    driver.Wait(1.05);
    EXPECT_GE(feature.refreshes, 1);
    Play("see btnAchievement 0");

    feature.open = false;
    Play("gone btnAchievement 2");
}

TEST_F(FunctionOpenCheckTest, AnUnlockReleasesInputWhetherOrNotItsAnimationLoads) {
    StartAt("11104");
    Play("allow-error Missing.prefab");
    for (const char* prefab : {"Assets/Prefabs/Windows/UnLockPigAni.prefab", "Assets/Prefabs/Missing.prefab"}) {
        // The first round opens the feature and the second closes it again, so the lock is seen
        // both to go and to return, the latter with a prefab that does not load.
        feature.open = !feature.open;
        Check().PlayUnlock(prefab);
        // Input is blocked as soon as PlayUnlock returns. The shield count must be back at zero a
        // second later, or taps would stay blocked.
        EXPECT_FALSE(WindowMgr::Instance().CanClick());
        driver.Wait(1);
        EXPECT_EQ(WindowMgr::Instance().ShieldNum(), 0) << prefab;
        EXPECT_EQ(FindNodes("btnAchievement/imgLock").empty(), feature.open) << prefab;
        Play("gone TipPanel/pig 0");
    }
}

}  // namespace
}  // namespace bellhop
