/*
 * Measures how fast the game runs and how much memory it takes, and prints each result as a name
 * and a value. RunBench settles on a level and runs the measures one after another, each with a
 * GameDriver of its own. Those that time frames do it in the driver's onFrame hook, while a
 * LevelBot or a script plays. For a played level, LevelSeries first sets up a save with a purse
 * full enough for the upgrades.
 */
#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Strings.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/fight/FightLogic.h"
#include "playtest/bot/Errands.h"
#include "playtest/bot/LevelBot.h"
#include "playtest/bot/LevelSeries.h"
#include "playtest/commands/Commands.h"
#include "playtest/driver/Screen.h"
#include "playtest/driver/Stopwatch.h"
#include "playtest/script/Script.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Enough for every upgrade, so that the hotel is at its fullest.
constexpr int kRichPurse = 10'000'000;

/// The level with the most guests; with `mainOnly`, of the main roads.
int BusiestLevel(const GameOptions& options, bool mainOnly) {
    const std::vector<int> hotels = LevelSeries::Hotels(options);
    GameDriver driver(options);
    driver.LaunchBare();
    std::pair<std::size_t, int> busiest;
    for (const int hotel : hotels) {
        for (const LevelConf& level : HotelConfigHepler::Instance().GetLevelConfs(hotel)) {
            if (!mainOnly || !HotelIds::IsSpur(level.id)) {
                // Pairs compare by guests first and then by id, so of two levels with 12 guests
                // the one with the higher id wins.
                busiest = std::max(busiest, {level.customersid.size(), level.id});
            }
        }
    }
    return busiest.second;
}

/// The time that `percent` of the frames stay within.
double PercentileMilliseconds(std::vector<double> seconds, int percent) {
    std::ranges::sort(seconds);
    // Of 1000 sorted frames, 99 percent picks index 990. With no frames at all, at() throws
    // instead of reading past the end.
    return seconds.at(seconds.size() * percent / 100) * 1000;
}

/// A line of the kernel's account of this process, such as "VmRSS:".
double MemoryMiB(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label)) {
            // The kernel gives these sizes in kB after the label, so 204800 becomes 200 MiB.
            return ParseNumber<double>(SplitWords(line).at(1)).value_or(0) / 1024;
        }
    }
    throw PlaytestFailure("the size of the process cannot be read");
}

float ScreensCovered(const Painter& painter) {
    float area = 0;
    for (const Batch& batch : painter.Batches()) {
        // Batches that lie over each other add up, so the result passes 1 as soon as the screen is
        // painted more than once.
        area += CoveredArea(batch);
    }
    return area / (kScreenRect.Width() * kScreenRect.Height());
}

void MeasureLogic(const GameOptions& options, int level) {
    GameDriver driver(options);
    LevelSeries(kRichPurse).Start(driver, level);
    std::vector<double> frames;
    // Hooked up only after Start, so the frames of the launch and the shopping are not counted.
    driver.onFrame = [&] { frames.push_back(driver.LogicSeconds()); };
    const Stopwatch watch;
    LevelBot(driver).Play();
    // Time in the game over time on the clock: frames worth 100 seconds of play, done in 2, give
    // 50.
    const double speedup = static_cast<double>(frames.size()) * GameDriver::kFrameSeconds / watch.Seconds();
    fmt::print("logic_p50_ms {:.3f}\nlogic_p99_ms {:.3f}\nspeedup {:.0f}\n", PercentileMilliseconds(frames, 50),
               PercentileMilliseconds(frames, 99), speedup);
}

void MeasureDrawing(const GameOptions& options, int level, bool onDesktop) {
    GameDriver driver(options);
    driver.screenOptions.onDesktop = onDesktop;
    LevelSeries(kRichPurse).Start(driver, level);
    std::vector<double> frames;
    int drawCalls = 0;
    float overdraw = 0;
    driver.onFrame = [&] {
        Screen& screen = driver.screen();
        // Started after the screen has been fetched, so that the time holds Present alone; the
        // frame's logic is added from the driver.
        const Stopwatch drawing;
        screen.Present();
        // Each frame is drawn, but only those of the fight are counted, not the windows before and
        // after it.
        if (FightLogic::Instance().Fighting()) {
            frames.push_back(driver.LogicSeconds() + drawing.Seconds());
            drawCalls = std::max(drawCalls, screen.painter().DrawCalls());
            overdraw = std::max(overdraw, ScreensCovered(screen.painter()));
        }
    };
    LevelBot(driver).Play();
    // VmHWM is the most memory that the process has held since it began, so it includes the launch
    // and not just the fight.
    fmt::print("frame_p50_ms {:.2f}\nframe_p99_ms {:.2f}\ndraw_calls {}\noverdraw {:.1f}\npeak_rss_mib {:.0f}\n",
               PercentileMilliseconds(frames, 50), PercentileMilliseconds(frames, 99), drawCalls, overdraw,
               MemoryMiB("VmHWM:"));
}

/// Plays the scripts that picture every window, and times the frames in which one opens.
void MeasureOpenings(const GameOptions& options) {
    constexpr int kFramesOfAnOpening = 20;
    // The other frames are drawn only now and then, which keeps the caches as they would be.
    constexpr int kOtherFramesApart = 120;
    const ScratchFolder pictures;
    std::pair<double, std::string> worst;
    for (const std::filesystem::path& file : ShotScripts(options, "")) {
        GameDriver driver(options);
        std::vector<WindowBase*> shown;
        std::string opening;
        int framesLeft = 0;
        driver.onFrame = [&] {
            // Leaves this frame's windows in shown and hands back those of the frame before. The
            // old pointers are only compared and not followed, as their windows may be gone.
            const std::vector<WindowBase*> before = std::exchange(shown, WindowMgr::Instance().ShownWindows());
            for (const WindowBase* window : shown) {
                if (std::ranges::count(before, window) == 0) {
                    opening = window->Name();
                    // A further window that opens within the 20 frames starts the count again,
                    // under its own name.
                    framesLeft = kFramesOfAnOpening;
                }
            }
            // The first frame is drawn, since 1 % 120 is 1, but it is not timed. Between openings
            // the count runs on below 0, which does no harm, as a new window sets it again.
            const bool timed = Time::Frame() > 1 && framesLeft-- > 0;
            if (timed || Time::Frame() % kOtherFramesApart == 1) {
                Screen& screen = driver.screen();
                const Stopwatch drawing;
                screen.Present();
                // An untimed frame enters as 0 and cannot displace a timed one.
                worst = std::max(worst, {timed ? driver.LogicSeconds() + drawing.Seconds() : 0, opening});
            }
        };
        Script script(driver);
        script.shotFolder = pictures.Path();
        script.RunFile(file);
    }
    fmt::print("opening_worst_ms {:.1f}\nopening_worst_window {}\n", worst.first * 1000, worst.second);
}

/// Plays most of the level and quits it, again and again in one run of the game.
void MeasureReplays(const GameOptions& options, int level, int replays) {
    constexpr int kWarmUps = 10;
    constexpr double kSecondsPlayed = 60;
    constexpr double kEnergyRefillSeconds = 3600;
    GameDriver driver(options);
    LevelSeries(kRichPurse).Start(driver, level);
    double warm = 0;
    for (int replay = -kWarmUps; replay < replays; ++replay) {
        // Rounds -10 to -1 let the memory level off, and the reading at round 0 is what the growth
        // is measured from. With 50 replays the level is played 60 times, and the last 50 count.
        warm = replay == 0 ? MemoryMiB("VmRSS:") : warm;
        LevelBot(driver).PlayFor(kSecondsPlayed);
        QuitLevel(driver);
        // The hour away brings back energy, without which the level could not be started again and
        // again.
        driver.SkipClock(kEnergyRefillSeconds);
        StartMainLevel(driver);
    }
    fmt::print("replay_growth_mib {:.2f}\n", MemoryMiB("VmRSS:") - warm);
}

}  // namespace

void RunBench(const GameOptions& options, const BenchOptions& wanted, Tally& tally) {
    // Level 0 stands for the busiest of all, spur levels included.
    const int level = wanted.level != 0 ? wanted.level : BusiestLevel(options, false);
    fmt::print("level {}\n", level);
    tally.Run("logic", [&] { MeasureLogic(options, level); });
    if (wanted.replays > 0) {
        // Leaving a spur level takes its road back a level and spends a ticket, so replays are of a main level.
        const int replayed = !HotelIds::IsSpur(level) ? level : BusiestLevel(options, true);
        fmt::print("replayed_level {}\n", replayed);
        tally.Run("replays", [&] { MeasureReplays(options, replayed, wanted.replays); });
    }
    tally.Run("drawing", [&] { MeasureDrawing(options, level, wanted.onDesktop); });
    if (wanted.windows) {
        tally.Run("openings", [&] { MeasureOpenings(options); });
    }
}

}  // namespace bellhop
