#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/launch/DesktopGame.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "playtest/driver/ScratchFolder.h"
#include "tests/app/launch/DesktopLaunch.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// The machine's clocks, which jump where the test says: time that passes unseen by the game, behind a box or in a
/// sleep, moves both; the user's setting of the system's time moves only the calendar.
class JumpingClocks {
public:
    SystemClocks Clocks() {
        return {[this] { return Real() + unseen_; }, [this] { return Calendar(); }};
    }
    double Calendar() const { return start_ + Real() + unseen_ + set_; }
    void PassUnseen(double seconds) { unseen_ += seconds; }
    void SetCalendar(double seconds) { set_ += seconds; }

private:
    static double Real() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    /// Noon on 5 March 2026, universal time.
    static constexpr double kStart = 1772712000;

    const double start_ = kStart - Real();
    double unseen_ = 0;
    double set_ = 0;
};

TEST(DesktopClock, KeepsTheRealTimeBehindTheDamagedSavesBoxAndAcrossASleepButNotTheUsersSetting) {
    constexpr double kBoxOpen = 600;
    constexpr double kSleep = 8 * 3600;
    constexpr double kUserSetsBack = -3 * 3600;
    const ScratchFolder profile;
    MakeProfile(profile.Path());
    profile.Write("preferences.db", kGarbage);
    JumpingClocks clocks;
    // How far the game's clock is behind the calendar at each step, and how long the frame after the sleep was.
    std::vector<double> behind;
    double wakingFrame = 0;
    const auto step = [&] {
        if (!WindowMgr::Instance().HasShow(WinName::SurePop)) {
            return;
        }
        behind.push_back(clocks.Calendar() - static_cast<double>(TimeUtils::GetCurTimeStamp()));
        if (behind.size() == 1) {
            clocks.PassUnseen(kSleep);
        } else if (behind.size() == 2) {
            wakingFrame = Time::RealDelta();
            clocks.SetCalendar(kUserSetsBack);
        } else {
            Application::Quit();
        }
    };
    const auto show = [&](const LaunchNotice&) {
        clocks.PassUnseen(kBoxOpen);
        TimerMgr::Instance().AddLoopTimer(0.05F, {kUnowned, step}, false, TimerData::kEndless, false);
    };
    const NoDesktop noDesktop(true);
    const LogCapture log;
    const std::string folder = profile.Path().string();
    const char* argv[] = {"bellhop", "--profile", folder.c_str()};
    {
        const PlayLimit limit(std::chrono::seconds(10));
        EXPECT_EQ(PlayOnDesktop(3, argv, show, clocks.Clocks()), 0);
    }
    // The stored times are whole seconds, and so is the server's.
    ASSERT_EQ(behind.size(), 3U);
    EXPECT_NEAR(behind[0], 0, 2) << "behind the box";
    EXPECT_NEAR(behind[1], 0, 2) << "after the sleep";
    EXPECT_NEAR(behind[2], kUserSetsBack, 2) << "after the user's setting";
    // Like the return of a window that was hidden for as long.
    EXPECT_NEAR(wakingFrame, kSleep, 1);
}

}  // namespace
}  // namespace bellhop
