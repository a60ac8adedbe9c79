/*
 * Runs the game inside this process, a frame at a time, and turns taps, waits and saved values
 * into engine calls. Launch builds a new Game from the stored options and hands it the scripted
 * host and backend behaviour again; Kill drops it and carries clock and seed over to the next
 * launch. Waiting, input and clock skips all advance a running game through Step, so onFrame hears
 * of each frame they run. Waiting is polling: WaitFor tests, runs a frame and tests again, and
 * Until and Tap turn a timeout into a PlaytestFailure.
 */
#include "playtest/driver/GameDriver.h"

#include <fmt/format.h>

#include <cstdlib>

#include "app/Game.h"
#include "app/wiring/StandIns.h"
#include "engine/clip/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/core/GamePlay.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/tables/ConfigsMgr.h"
#include "framework/time/TimeUtils.h"
#include "playtest/bot/Tutorial.h"
#include "playtest/driver/Login.h"
#include "playtest/driver/Screen.h"
#include "playtest/driver/Stopwatch.h"
#include "playtest/driver/Widgets.h"
#include "standin/backend/LocalTransport.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Frames between a tap's press and its release.
constexpr int kPressFrames = 2;

// The catalogue is searched by the part before the first underscore, so "Foo_3" is looked up as
// "Foo". Without an underscore the whole key is used.
bool HoldsText(std::string_view key) {
    const auto catalogue = PlayerPrefsKey::GetDataKeyDic();
    return std::ranges::any_of(catalogue, [name = key.substr(0, key.find('_'))](const DataKey& entry) {
        return entry.key == name && entry.localSaveType == SaveType::String;
    });
}

bool IsOpen(const WindowBase* window) {
    if (!window || !window->IsShow() || !window->IsLoaded()) {
        return false;
    }
    // Looping clips are left out because they do not end by themselves and would keep UntilWindow
    // waiting until it fails. A window without a clip player is open as soon as it is shown and
    // loaded.
    const auto* player = window->Transform().Get<ClipPlayer>();
    return !player || std::ranges::none_of(player->Clips(), [player](const Clip& clip) {
        return !clip.loop && player->IsPlaying(clip.name);
    });
}

}  // namespace

GameDriver::GameDriver(GameOptions options)
    : options_(std::move(options)), log_(std::getenv("BELLHOP_LOG") != nullptr) {
    // The scratch folder belongs to the driver, so a save outlasts each Game. It is declared
    // before game_ and is therefore removed only after the game is destroyed.
    if (options_.engine.profile.empty()) {
        options_.engine.profile = scratchProfile_.emplace().Path();
    }
    if (options_.engine.unixTime == 0) {
        options_.engine.unixTime = static_cast<double>(DateTime(2026, 3, 5, 12).ToUnix());
    }
}

// Defined here because the unique_ptr members need the full Game and Screen types to delete them,
// and the header only declares those.
GameDriver::~GameDriver() = default;

void GameDriver::Launch() {
    Kill();
    GameOptions options = options_;
    // The gate goes into a copy of the options; stored in options_, it would wrap itself once more
    // at each launch. It reads diskFails_ at every call, so FailDisk also works in the middle of a
    // run. The caller's own gate is asked only while that flag is off.
    options.engine.disk = [this, gate = options_.engine.disk](bool durable) {
        if (diskFails_) {
            return Preferences::DiskAnswer::Refuses;
        }
        return gate ? gate(durable) : Preferences::DiskAnswer::Takes;
    };
    game_ = std::make_unique<Game>(options);
    if (options_.boot && !playsTutorial && !DataUtils::HasKey(PlayerPrefsKey::GUIDE)) {
        SkipTutorial();
    }
    // Runs before onLaunch, so a hook can still change what was scripted.
    for (const auto& [method, script] : hostScripts_) {
        StandIns::Instance().Host().Script(method, script.first, script.second);
    }
    LateBackend();
    if (onLaunch) {
        onLaunch();
    }
}

void GameDriver::LaunchBare() {
    // Boot is off for this one launch and then put back, so a later EnsurePlaying still goes
    // through the boot screen.
    const bool boot = std::exchange(options_.boot, false);
    Launch();
    options_.boot = boot;
    TimeUtils::Instance().Anchor(DateTime::DeviceNow());
    ConfigsMgr::Instance().InitConfigs({});
    Frame();
}

void GameDriver::ScriptHost(std::string_view method, HostOutcome outcome, double delay) {
    // A misspelt method name fails here at once instead of leaving a script that has no effect.
    if (!StandInHost::HasMethod(method)) {
        throw PlaytestFailure(fmt::format("the host has no method \"{}\"", method));
    }
    hostScripts_[std::string(method)] = {outcome, delay};
    if (Running()) {
        StandIns::Instance().Host().Script(method, outcome, delay);
    }
}

void GameDriver::SlowBackend(double seconds) {
    backendLateness_ = seconds;
    if (Running()) {
        LateBackend();
    }
}

void GameDriver::LateBackend() const {
    if (LocalTransport* backend = StandIns::Instance().Backend()) {
        backend->AnswerLate(backendLateness_);
    }
}

void GameDriver::EnsurePlaying(LoginAs who) {
    if (!Running()) {
        Launch();
    }
    // A game that has already started keeps the login it has; `who` counts only on the way through
    // the boot screen.
    if (options_.boot && !GamePlay::Instance()->started) {
        PassBootScreen(*this, who);
    }
}

void GameDriver::Close() {
    if (Running()) {
        game_->engine().Close();
        Kill();
    }
}

void GameDriver::SeedChance(std::uint64_t seed) {
    if (!Running()) {
        throw PlaytestFailure("the game is not running");
    }
    Random::Get().Reseed(seed);
}

void GameDriver::Kill() {
    if (Running()) {
        // The clock has to be read before the game goes. The next run begins a second after this
        // one ended, so time does not step back between them, and a seed of 7 becomes 8, so it
        // does not start from the same chance.
        options_.engine.unixTime = Time::UnixNow() + 1;
        ++options_.engine.seed;
        game_.reset();
        // The next use of screen() opens a new one and so picks up changed screenOptions.
        screen_.reset();
    }
}

void GameDriver::SetSaved(std::string_view key, std::string_view value) {
    // Comes first because it also moves unixTime past the end of the run, and that time is written
    // below as the time of the save.
    Kill();
    const Preferences preferences(options_.engine.profile);
    // A change like any other, which the cloud record of an earlier run must not undo.
    Preferences::SetString(DataUtils::dataSaveTimeKey,
                           std::to_string(static_cast<std::int64_t>(options_.engine.unixTime)));
    // "12" becomes the number 12 under most keys, but stays text under a key the catalogue lists
    // as a string. "abc" does not parse and is stored as text.
    if (const std::optional<int> number = ParseNumber<int>(value); number && !HoldsText(key)) {
        Preferences::SetInt(key, *number);
    } else {
        Preferences::SetString(key, value);
    }
    Preferences::Commit();
}

std::string GameDriver::Saved(std::string_view key) {
    // A running game has its save open already; otherwise the profile is opened just for this
    // call.
    std::optional<Preferences> stored;
    if (!Running()) {
        stored.emplace(options_.engine.profile);
    }
    // The number is the fallback for a value not held as text, so a stored 12 reads as "12". The
    // HasKey test makes a missing key empty instead of "0".
    return Preferences::GetString(key, Preferences::HasKey(key) ? std::to_string(Preferences::GetInt(key)) : "");
}

void GameDriver::Step(double seconds) {
    if (!Running()) {
        throw PlaytestFailure("the game is not running");
    }
    const Stopwatch logic;
    game_->engine().Frame(seconds);
    // Taken before onFrame runs, so the hook's own work is not counted as game logic.
    logicSeconds_ = logic.Seconds();
    if (onFrame) {
        onFrame();
    }
}

void GameDriver::Frame() {
    // Counted before the step, so onFrame already sees the current frame included. SkipClock calls
    // Step directly and adds nothing to the count.
    ++playedFrames_;
    Step(kFrameSeconds);
}

void GameDriver::Wait(double seconds) {
    WaitFor([] { return false; }, seconds);
}

bool GameDriver::WaitFor(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        // Half a frame of slack absorbs rounding: sixty additions of 1/60 may end just below 1,
        // and a wait of one second would then run a 61st frame. With zero seconds the condition is
        // tested once and no frame runs.
        if (waited >= seconds - kFrameSeconds / 2) {
            return false;
        }
        Frame();
    }
    return true;
}

void GameDriver::Until(const std::function<bool()>& condition, std::string_view what, double seconds) {
    if (!WaitFor(condition, seconds)) {
        // An error in the log probably explains the timeout, so it is thrown in place of the
        // vaguer message below.
        RequireCleanLog();
        throw PlaytestFailure(fmt::format("waited {} s in vain for {}; {}", seconds, what, DescribeScreen()));
    }
}

void GameDriver::UntilWindow(std::string_view name, double seconds) {
    Until([name] { return IsOpen(WindowMgr::Instance().GetWindow(name)); }, name, seconds);
}

void GameDriver::SkipClock(double seconds) {
    if (Running()) {
        // A running game lives through the whole skip as one long frame; a stopped one simply
        // starts that much later.
        Step(seconds);
    } else {
        options_.engine.unixTime += seconds;
    }
}

void GameDriver::Send(InputEvent event) {
    Input::Get().Push(screenOptions.onDesktop ? screen().ThroughDesktop(event) : std::move(event));
    Frame();
}

void GameDriver::TapAt(Vec2 screenPoint) {
    Send({InputEvent::Type::PointerDown, screenPoint});
    // The press already took one frame in Send, so with kPressFrames at 2 one more passes before
    // the release is sent.
    Wait((kPressFrames - 1) * kFrameSeconds);
    Send({InputEvent::Type::PointerUp, screenPoint});
}

bool GameDriver::TryTap(std::string_view path) {
    // A widget that is still on its way in would slip from under the finger.
    const std::optional<Vec2> before = ReachablePoint(path);
    if (!before) {
        return false;
    }
    Frame();
    const std::optional<Vec2> point = ReachablePoint(path);
    // The path is looked up anew after the frame, since the scene may have changed. A move of more
    // than 2 between the two frames means the widget is still travelling, and Tap then tries
    // again.
    if (!point || Distance(*before, *point) > 2) {
        return false;
    }
    TapAt(*point);
    return true;
}

void GameDriver::Tap(std::string_view path, double seconds) {
    if (!WaitFor([&] { return TryTap(path); }, seconds)) {
        RequireCleanLog();
        throw PlaytestFailure(fmt::format("cannot tap {}: {}; {}", path, WhyUnreachable(path), DescribeScreen()));
    }
}

void GameDriver::Drag(Vec2 from, Vec2 to, double seconds) {
    Send({InputEvent::Type::PointerDown, from});
    // 0.3 seconds give 18 moves, the last one exactly at `to`. At least one step is made, which
    // also keeps the division below from dividing by zero.
    const int steps = std::max(static_cast<int>(seconds / kFrameSeconds), 1);
    for (int step = 1; step <= steps; ++step) {
        Send({InputEvent::Type::PointerMove, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
    }
    Send({InputEvent::Type::PointerUp, to});
}

void GameDriver::Type(std::string_view text) {
    Send({.type = InputEvent::Type::Text, .text = std::string(text)});
}

void GameDriver::Press(Key key) {
    Send({.type = InputEvent::Type::KeyDown, .key = key});
}

Screen& GameDriver::screen() {
    if (!screen_) {
        screen_ = std::make_unique<Screen>(screenOptions);
    }
    return *screen_;
}

void GameDriver::Shot(const std::filesystem::path& file) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    screen().Capture().SavePng(file);
}

void GameDriver::RequireCleanLog() {
    std::vector<std::string> errors = log_.TakeErrors();
    for (const std::string& allowed : allowedErrors) {
        // A plain substring test, so an empty allowed text would excuse every error.
        std::erase_if(errors, [&allowed](const std::string& error) { return error.find(allowed) != error.npos; });
    }
    if (!errors.empty()) {
        // Twenty errors are reported as 20, but only the first 8 are printed.
        const std::size_t shown = std::min<std::size_t>(errors.size(), 8);
        throw PlaytestFailure(fmt::format("the game logged {} error(s):\n    {}", errors.size(),
                                          fmt::join(std::span(errors).first(shown), "\n    ")));
    }
}

}  // namespace bellhop
