// Every timed feature meets its end while the game runs, once in the hub and once inside a level, and must come out
// of it as the same save does when it is loaded after the end: right after the end, in the hub or in the level, and
// again once the level is over, in every saved key, in what the hub and the feature's window show, and in what its
// first action does.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/time/TimeUtils.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "playtest/bot/Errands.h"
#include "playtest/driver/ScratchFolder.h"
#include "playtest/script/Script.h"
#include "tests/liveops/TimedEndLook.h"
#include "tests/liveops/TimedEnds.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/GameTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Seconds before the end at which a run launches the game: long enough for every periodic step of a feature, the
/// slowest being the league's rivals at half an hour, to fall due on the last day.
constexpr double kLaunchLead = 40 * 60;
/// Seconds before the end at which the level starts that the end falls into.
constexpr double kLevelLead = 20;
/// How long the end has passed when a restart loads the save.
constexpr double kRestartLag = 5;
/// When the running game and the restarted one are compared, in seconds after the end: first right after it, in the
/// hub or inside the level, and then once all have come back from the level.
constexpr double kJustAfter = 30;
constexpr double kAfterLevel = 6 * 60;
/// Seconds into a level at which the bot pauses in every run, as it does for the look inside the level crossed, so
/// that the same level plays out alike whenever it starts; and how long a level that is given up is played.
constexpr double kLevelPause = kLevelLead + kJustAfter;
constexpr double kGivenUpAfter = kLevelPause + 5;
/// The seed of chance from the start of the level on, the same in every run.
constexpr std::uint64_t kLevelSeed = 1;
/// Seconds of a long wait that are played frame by frame before its end; the rest runs in long frames, as a device
/// that sleeps in the hub would run it, and the timers still fire in every one.
constexpr double kFineSeconds = 3;
#ifdef __SANITIZE_ADDRESS__
constexpr double kLongFrame = 5;
#else
constexpr double kLongFrame = 2;
#endif

/// A player who has seen the day's windows and wins the next level with what is bought.
constexpr std::string_view kPlayer = R"(include saves/quiet
set gold 900
set diamonds 60
set energy 5
set chapterprogress_11 11110
set upgradeitemlevel_11002 3
set upgradeitemlevel_11003 3
set upgradeitemlevel_11004 3
)";

/// Keys that the level crossed has changed by the moment right after the end, with the reason: inside it they are not
/// compared with the restart, whose level has not begun.
const KeySet kChangedByTheLevel = {
    "energy",            // spent at the start
    "energyupdatetime",  // the same
    "firstenterlevel",   // a report of the start to the analytics
    "maintasknum",       // the counts of tasks and achievements, which the level's play raises as it goes
};

/// What rightly differs after the level, where the reference has just been started again, with the reasons.
const KeySet kRestartedKeys = {
    "lastlogintime",  // a start of play notes its moment
    "paidorder",      // the orders that the host answered, by ids that the moment of the session's start makes
};
const std::vector<std::string> kRestartedWidgets = {
    "tranRewardsAni",  // what the level added flies to its button on the way back from it, not at a start of play
};

enum class Where { Hub, Level, Restart };

/// Whether a run takes the feature's first action right after the end, as a player in the hub can, or only once the
/// level is over, as a player inside it must.
enum class Act { JustAfter, AfterLevel };

struct Outcome {
    Look justAfter;
    Look afterLevel;
    /// Those of the case's windows that opened by themselves.
    std::set<std::string> windows;
    /// The level's course, frame by frame from its start: its clock, its guests left and its target reached.
    std::uint64_t levelPlayed = 0;
};

/// Follows the level's course into `played` from now on, until the level is over.
void FollowLevel(GameDriver& driver, std::uint64_t& played) {
    driver.onFrame = [&played, frame = std::uint64_t{0}]() mutable {
        if (!FightLogic::Instance().Fighting()) {
            return;
        }
        const LevelCompontents& level = LevelCompontents::Instance();
        for (const std::uint64_t value :
             {++frame, std::uint64_t(level.fightTime.Value()), std::uint64_t(level.guestNum.Value()),
              std::uint64_t(level.targetNum.Value())}) {
            played = (played ^ value) * 0x100000001B3;
        }
    };
}

void Play(Script& script, std::string_view steps) {
    std::istringstream lines{std::string(steps)};
    script.Run(lines, "steps");
}

double SecondsTo(double afterEnd) {
    return kTimedEnd.AddSeconds(static_cast<int>(afterEnd)) - TimeUtils::GetCurrentTime();
}

/// Plays the game on until that many seconds after the end.
void PassUntil(GameDriver& driver, double afterEnd) {
    if (SecondsTo(afterEnd) < 0) {
        throw PlaytestFailure(fmt::format("{:.0f} s after the end has passed already", afterEnd));
    }
    while (SecondsTo(afterEnd) > kFineSeconds + kLongFrame) {
        driver.SkipClock(kLongFrame);
    }
    driver.Wait(SecondsTo(afterEnd));
}

/// The shipped tables, but with only three daily tasks, and only the first of them with a weight: a new day then
/// draws the same three in the same order in every run, where it would otherwise draw them by chance.
std::filesystem::path WriteTables(const ScratchFolder& folder) {
    constexpr std::string_view kDailyList = "2";
    constexpr std::string_view kWeighted = "101";
    const std::set<std::string, std::less<>> kDailyTasks = {std::string(kWeighted), "102", "107"};
    std::ifstream shipped(ShippedDataFolder() / "task.csv", std::ios::binary);
    std::string kept;
    for (std::string line; std::getline(shipped, line);) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; fields.size() < 4 && std::getline(cells, cell, ',');) {
            fields.push_back(cell);
        }
        if (fields.size() < 4 || fields[3] != kDailyList) {
            kept += line + "\r\n";
        } else if (kDailyTasks.contains(fields[0])) {
            // The weight is the last column.
            kept += (fields[0] == kWeighted ? line : line.substr(0, line.rfind(',') + 1) + "0") + "\r\n";
        }
    }
    folder.Write("task.csv", kept);
    return folder.Path();
}

/// Waits a moment for the widget, and taps it if a finger can reach it.
void TapIfThere(GameDriver& driver, const std::string& path) {
    if (driver.WaitFor([&] { return ReachablePoint(path).has_value(); }, 2)) {
        driver.Tap(path);
        driver.Wait(1);
    }
}

/// The screen on which the player waits: the hub, or the spur map above it.
void ComeToScreen(Script& script, const TimedEnd& row) {
    Play(script, "hub");
    if (row.road == Road::Spur) {
        Play(script, "tap MainWin/btnSpurLevel\nuntil SpurLevelWin\nwait 1");
    }
}

/// Opens the feature's window by its button, as the player does.
void OpenWindow(GameDriver& driver, const TimedEnd& row) {
    if (!row.button.empty()) {
        TapIfThere(driver, row.button);
        // Lists fill in a later frame.
        driver.Wait(2);
    }
}

/// Looks at the screen at rest, once what covers it has been dismissed as a restart's player dismisses what a login
/// opens, then at the feature's window, and takes its first action.
Look LookAndAct(Script& script, const TimedEnd& row, bool& watching) {
    GameDriver& driver = script.driver;
    ComeToScreen(script, row);
    Look look{.saved = ReadSaved(driver), .screen = DescribeShown()};
    if (!row.button.empty()) {
        // The window opens because it is asked for.
        watching = false;
        OpenWindow(driver, row);
        look.window = DescribeShown(WinName::Main);
        for (const std::string& path : row.act) {
            TapIfThere(driver, path);
        }
        look.acted = ReadSaved(driver);
        ComeToScreen(script, row);
        watching = true;
    } else {
        look.acted = look.saved;
    }
    return look;
}

/// The same without the feature's window, for a player who acts only after the level.
Look LookOnly(Script& script, const TimedEnd& row) {
    ComeToScreen(script, row);
    return {.saved = ReadSaved(script.driver), .screen = DescribeShown()};
}

std::int64_t StartLevel(GameDriver& driver, const TimedEnd& row) {
    if (row.road == Road::Spur) {
        StartSpurLevel(driver);
    } else {
        StartMainLevel(driver);
    }
    driver.SeedChance(kLevelSeed);
    return driver.PlayedFrames();
}

/// Plays the level on until that many seconds after its start.
void PlayLevelUntil(Script& script, std::int64_t start, double seconds) {
    Play(script, fmt::format("play-level {}", std::max(seconds - script.driver.SecondsSince(start), 0.0)));
}

void FinishLevel(Script& script, const TimedEnd& row, std::int64_t start) {
    PlayLevelUntil(script, start, kLevelPause);
    if (row.leave == Leave::Win) {
        Play(script, "play-level");
    } else {
        PlayLevelUntil(script, start, kGivenUpAfter);
        QuitLevel(script.driver);
    }
    Play(script, "hub");
}

}  // namespace

class TimedEndsTest : public testing::TestWithParam<TimedEnd> {
protected:
    static Outcome Cross(const TimedEnd& row, Where where, Act act);
};

Outcome TimedEndsTest::Cross(const TimedEnd& row, Where where, Act act) {
    GameDriver driver;
    const ScratchFolder tables;
    driver.Options().data = WriteTables(tables);
    Script script(driver);
    Play(script, kPlayer);
    Play(script, row.save);
    driver.SkipClock(static_cast<double>(kTimedEnd.ToUnix()) - driver.Options().engine.unixTime - kLaunchLead);

    Outcome outcome;
    // Windows that open by themselves are noted from the end on.
    bool watching = false;
    const auto watch = [&] {
        WindowMgr::Instance().onMoment.Add({kUnowned, [&](WindowMoment moment, const std::string& name) {
                                                if (watching && moment == WindowMoment::Show &&
                                                    std::ranges::find(row.windows, name) != row.windows.end()) {
                                                    outcome.windows.insert(name);
                                                }
                                            }});
    };
    driver.EnsurePlaying();
    watch();
    // The last day: the feature's window is seen, a day of its progress made, and its periodic steps run.
    ComeToScreen(script, row);
    OpenWindow(driver, row);
    ComeToScreen(script, row);
    if (!row.use.empty()) {
        Play(script, row.use);
    }
    PassUntil(driver, -kLevelLead);

    watching = true;
    std::int64_t levelStart = 0;
    if (where == Where::Restart) {
        driver.Kill();
        driver.SkipClock(kLevelLead + kRestartLag);
        driver.EnsurePlaying();
        watch();
        ComeToScreen(script, row);
    } else if (where == Where::Level) {
        levelStart = StartLevel(driver, row);
        FollowLevel(driver, outcome.levelPlayed);
        if (SecondsTo(0) <= 0) {
            throw PlaytestFailure("the level started after the end");
        }
    }

    // Right after the end, in the hub or still inside the level.
    if (where == Where::Level) {
        PlayLevelUntil(script, levelStart, kLevelPause);
        if (SecondsTo(0) >= 0) {
            throw PlaytestFailure("the level paused before the end");
        }
        outcome.justAfter.saved = ReadSaved(driver);
    } else {
        PassUntil(driver, kJustAfter);
        outcome.justAfter = act == Act::JustAfter ? LookAndAct(script, row, watching) : LookOnly(script, row);
        levelStart = StartLevel(driver, row);
        FollowLevel(driver, outcome.levelPlayed);
    }
    FinishLevel(script, row, levelStart);
    driver.onFrame = nullptr;

    // Back in the hub after the level.
    if (!row.look.empty()) {
        Play(script, row.look);
    }
    PassUntil(driver, kAfterLevel);
    if (where == Where::Restart) {
        // The reference is the save as it loads, with nothing held over in memory from the run.
        watching = false;
        driver.Kill();
        driver.EnsurePlaying();
        ComeToScreen(script, row);
    }
    outcome.afterLevel = LookAndAct(script, row, watching);
    driver.RequireCleanLog();
    return outcome;
}

namespace {

/// What the level crossed may leave otherwise than the restart's level.
struct Excused {
    KeySet keys;
    std::vector<std::string> widgets;
};

/// The same, with what differs after the level.
Excused AfterLevel(Excused excused) {
    excused.keys.insert(kRestartedKeys.begin(), kRestartedKeys.end());
    excused.widgets.insert(excused.widgets.end(), kRestartedWidgets.begin(), kRestartedWidgets.end());
    return excused;
}

/// What a level leaves is compared only between levels played alike: otherwise a like more or less would read as a
/// fault, or be excused where a fault would hide behind it.
void ExpectLevelsPlayedAlike(const Outcome& restarted, const Outcome& running) {
    EXPECT_EQ(restarted.levelPlayed, running.levelPlayed)
        << "the level was played otherwise than in the restarted run, so what it leaves cannot be compared";
}

void ExpectSameLook(const Look& restarted, const Look& running, const TimedEnd& row, const Excused& excused = {}) {
    EXPECT_EQ(SavedDifferences(restarted.saved, running.saved, row, excused.keys), "") << "saved";
    EXPECT_EQ(ScreenDifferences(restarted.screen, running.screen, excused.widgets), "") << "on the screen";
    EXPECT_EQ(ScreenDifferences(restarted.window, running.window, excused.widgets), "") << "in the feature's window";
    EXPECT_EQ(SavedDifferences(restarted.acted, running.acted, row, excused.keys), "")
        << "saved after the first action";
}

}  // namespace

TEST_P(TimedEndsTest, TheEndCrossedInTheHubOrInALevelLeavesWhatARestartFinds) {
    const TimedEnd& row = GetParam();
    try {
        {
            SCOPED_TRACE("crossed in the hub, acting at once");
            const Outcome restarted = Cross(row, Where::Restart, Act::JustAfter);
            const Outcome running = Cross(row, Where::Hub, Act::JustAfter);
            ExpectSameLook(restarted.justAfter, running.justAfter, row);
            ExpectLevelsPlayedAlike(restarted, running);
            ExpectSameLook(restarted.afterLevel, running.afterLevel, row, AfterLevel({}));
        }
        // The player who acts only after the level, whether the end came in the hub or in the level.
        const Outcome restarted = Cross(row, Where::Restart, Act::AfterLevel);
        for (const std::string& window : row.windows) {
            EXPECT_THAT(restarted.windows, testing::Contains(window)) << "after a restart";
        }
        {
            SCOPED_TRACE("crossed in the hub, acting after the level");
            const Outcome running = Cross(row, Where::Hub, Act::AfterLevel);
            EXPECT_EQ(SavedDifferences(restarted.justAfter.saved, running.justAfter.saved, row), "") << "saved";
            EXPECT_EQ(ScreenDifferences(restarted.justAfter.screen, running.justAfter.screen), "") << "on the screen";
            ExpectLevelsPlayedAlike(restarted, running);
            ExpectSameLook(restarted.afterLevel, running.afterLevel, row, AfterLevel({}));
            EXPECT_EQ(running.windows, restarted.windows);
        }
        {
            SCOPED_TRACE("crossed in a level");
            const Outcome running = Cross(row, Where::Level, Act::AfterLevel);
            const Excused spent{.keys = KeySet(row.spentAtStart.begin(), row.spentAtStart.end()),
                                .widgets = row.spentShownBy};
            KeySet changed = kChangedByTheLevel;
            changed.insert(spent.keys.begin(), spent.keys.end());
            changed.insert(row.settledInTheHub.begin(), row.settledInTheHub.end());
            EXPECT_EQ(SavedDifferences(restarted.justAfter.saved, running.justAfter.saved, row, changed), "")
                << "saved inside the level";
            ExpectLevelsPlayedAlike(restarted, running);
            ExpectSameLook(restarted.afterLevel, running.afterLevel, row, AfterLevel(spent));
            EXPECT_EQ(running.windows, restarted.windows);
        }
    } catch (const PlaytestFailure& failure) {
        FAIL() << failure.what();
    }
}

std::string CaseName(const testing::TestParamInfo<TimedEnd>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Features, TimedEndsTest, testing::ValuesIn(TimedEnds()), CaseName);

}  // namespace bellhop
