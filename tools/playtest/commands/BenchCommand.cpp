#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Strings.h"
#include "level/config/HotelConfigHepler.h"
#include "level/fight/FightLogic.h"
#include "playtest/bot/Errands.h"
#include "playtest/bot/LevelBot.h"
#include "playtest/bot/LevelSeries.h"
#include "playtest/commands/Commands.h"
#include "playtest/driver/Screen.h"
#include "playtest/driver/Stopwatch.h"

namespace bellhop {
namespace {

/// Enough for every upgrade, so that the hotel is at its fullest.
constexpr int kRichPurse = 10'000'000;

int BusiestLevel(const GameOptions& options) {
    const std::vector<int> hotels = LevelSeries::Hotels(options);
    GameDriver driver(options);
    driver.LaunchBare();
    std::pair<std::size_t, int> busiest;
    for (const int hotel : hotels) {
        for (const LevelConf& level : HotelConfigHepler::Instance().GetLevelConfs(hotel)) {
            busiest = std::max(busiest, {level.customersid.size(), level.id});
        }
    }
    return busiest.second;
}

double P99Milliseconds(std::vector<double> seconds) {
    std::ranges::sort(seconds);
    return seconds.at(seconds.size() * 99 / 100) * 1000;
}

/// A line of the kernel's account of this process, such as "VmRSS:".
double MemoryMiB(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label)) {
            return ParseNumber<double>(SplitWords(line).at(1)).value_or(0) / 1024;
        }
    }
    throw PlaytestFailure("the size of the process cannot be read");
}

void MeasureLogic(const GameOptions& options, int level) {
    GameDriver driver(options);
    LevelSeries(kRichPurse).Start(driver, level);
    std::vector<double> frames;
    driver.onFrame = [&] { frames.push_back(driver.LogicSeconds()); };
    const Stopwatch watch;
    LevelBot(driver).Play();
    const double speedup = static_cast<double>(frames.size()) * GameDriver::kFrameSeconds / watch.Seconds();
    fmt::print("logic_p99_ms {:.3f}\nspeedup {:.0f}\n", P99Milliseconds(frames), speedup);
}

void MeasureDrawing(const GameOptions& options, int level, bool onDesktop) {
    GameDriver driver(options);
    driver.screenOptions.onDesktop = onDesktop;
    LevelSeries(kRichPurse).Start(driver, level);
    std::vector<double> frames;
    int drawCalls = 0;
    driver.onFrame = [&] {
        Screen& screen = driver.screen();
        const Stopwatch drawing;
        screen.Present();
        if (FightLogic::Instance().Fighting()) {
            frames.push_back(driver.LogicSeconds() + drawing.Seconds());
            drawCalls = std::max(drawCalls, screen.painter().DrawCalls());
        }
    };
    LevelBot(driver).Play();
    fmt::print("frame_p99_ms {:.2f}\ndraw_calls {}\npeak_rss_mib {:.0f}\n", P99Milliseconds(frames), drawCalls,
               MemoryMiB("VmHWM:"));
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
        warm = replay == 0 ? MemoryMiB("VmRSS:") : warm;
        LevelBot(driver).PlayFor(kSecondsPlayed);
        QuitLevel(driver);
        driver.SkipClock(kEnergyRefillSeconds);
        StartMainLevel(driver);
    }
    fmt::print("replay_growth_mib {:.2f}\n", MemoryMiB("VmRSS:") - warm);
}

}  // namespace

void RunBench(const GameOptions& options, const BenchOptions& wanted, Tally& tally) {
    const int level = wanted.level != 0 ? wanted.level : BusiestLevel(options);
    fmt::print("level {}\n", level);
    tally.Run("logic", [&] { MeasureLogic(options, level); });
    if (wanted.replays > 0) {
        tally.Run("replays", [&] { MeasureReplays(options, level, wanted.replays); });
    }
    tally.Run("drawing", [&] { MeasureDrawing(options, level, wanted.onDesktop); });
}

}  // namespace bellhop
