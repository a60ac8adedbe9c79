#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Login.h"
#include "playtest/driver/ScratchFolder.h"
#include "standin/host/HostDialog.h"

namespace bellhop {

class Game;
class Screen;

struct ScreenOptions {
    int width = 1280;
    int height = 720;
    /// A window on the desktop instead of memory; touches are then made with the desktop's mouse.
    bool onDesktop = false;
};

/// Runs the real game without a window, as fast as it will go, and touches it as a player would.
/// Whatever cannot be done, or does not happen in time, throws PlaytestFailure.
class GameDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    /// Game seconds to wait for something that should come by itself.
    static constexpr double kPatience = 20;

    /// Without a profile in the options a temporary one is used; without a time, it is noon on 5 March 2026.
    explicit GameDriver(GameOptions options = {});
    ~GameDriver();

    // The process

    /// Starts the game and stops at its first frame.
    void Launch();
    /// Starts the game without its boot screen: the first scene and the tables, but no player and no hotel.
    void LaunchBare();
    /// Launches the game unless it runs, and goes through the boot screen into the hotel.
    void EnsurePlaying(LoginAs who = LoginAs::Account);
    /// Ends the game as closing its window does.
    void Close();
    /// Ends the game between two frames without telling it.
    void Kill();
    bool Running() const { return game_ != nullptr; }
    /// These take effect at the next launch.
    GameOptions& Options() { return options_; }

    /// Has a method of the stand-in host turn out this way, `delay` seconds late, in this run and in later ones.
    void ScriptHost(std::string_view method, HostOutcome outcome, double delay = 0);
    /// Has the stand-in backend answer `seconds` late, in this run and in later ones.
    void SlowBackend(double seconds);
    /// Starts the game's chance again from a seed, so that what follows plays out alike in runs that came to the same
    /// point by different ways.
    void SeedChance(std::uint64_t seed);
    /// Has the disk refuse every commit of the save, or take them again as the options' gate lets it, from now on.
    void FailDisk(bool fail) { diskFails_ = fail; }

    // The save

    /// Writes a saved value, after killing the game if it runs. A text that is a number is stored as one, unless the
    /// key is known to hold text.
    void SetSaved(std::string_view key, std::string_view value);
    /// Empty for a key that is not there.
    std::string Saved(std::string_view key);

    // Time

    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the time is up first.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// The same, but time running out is a failure.
    void Until(const std::function<bool()>& condition, std::string_view what, double seconds = kPatience);
    /// Waits until the window is shown and its opening clip is over.
    void UntilWindow(std::string_view name, double seconds = kPatience);
    /// Moves the device's and the server's clock on at a stroke, whether or not the game runs.
    void SkipClock(double seconds);
    /// Seconds of frames run so far, over all launches.
    double PlayedSeconds() const { return static_cast<double>(playedFrames_) * kFrameSeconds; }
    /// Frames run so far, over all launches: the moment that SecondsSince measures from. Moments are counted in whole
    /// frames, so that the time between two of them does not depend on how long the driver has already run, and a bot
    /// plays the same way in the first run of a process and in the hundredth.
    std::int64_t PlayedFrames() const { return playedFrames_; }
    double SecondsSince(std::int64_t frame) const { return static_cast<double>(playedFrames_ - frame) * kFrameSeconds; }
    /// The real seconds that the logic of the latest frame took.
    double LogicSeconds() const { return logicSeconds_; }

    // Input

    void TapAt(Vec2 screenPoint);
    /// Waits until a finger can reach a widget that matches the path (see Widgets.h), and taps it.
    void Tap(std::string_view path, double seconds = kPatience);
    /// Taps the widget if a finger can reach it now.
    bool TryTap(std::string_view path);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void Type(std::string_view text);
    void Press(Key key);
    /// Delivers an event in a frame of its own.
    void Send(InputEvent event);

    // Watching

    /// The off-screen display, opened on first use; it lasts until the game ends.
    Screen& screen();
    /// Saves a PNG of what the screen shows.
    void Shot(const std::filesystem::path& file);
    LogCapture& log() { return log_; }
    /// Fails when the game has logged an error since the last call.
    void RequireCleanLog();

    /// Errors that contain one of these texts are part of what is being tested.
    std::vector<std::string> allowedErrors;
    /// Without this, a profile that has seen no lesson is launched as one that has seen them all.
    bool playsTutorial = false;
    /// Runs with the id of a step of the tutorial when the bot has read it and is about to tap.
    std::function<void(const std::string&)> onTutorialStep;
    /// Runs after every frame.
    std::function<void()> onFrame;
    /// Runs at every launch, once the game is built and before its first frame.
    std::function<void()> onLaunch;
    /// Takes effect when the screen is next opened.
    ScreenOptions screenOptions;

private:
    void Step(double seconds);
    void LateBackend() const;

    GameOptions options_;
    std::optional<ScratchFolder> scratchProfile_;
    LogCapture log_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Game> game_;
    std::map<std::string, std::pair<HostOutcome, double>> hostScripts_;
    double backendLateness_ = 0;
    bool diskFails_ = false;
    std::int64_t playedFrames_ = 0;
    double logicSeconds_ = 0;
};

}  // namespace bellhop
