#include "app/launch/DesktopGame.h"

#include <CLI/CLI.hpp>
#include <optional>

#include "app/DesktopOptions.h"
#include "app/Game.h"
#include "app/Version.h"
#include "app/launch/DamagedStores.h"
#include "engine/core/Log.h"
#include "engine/loop/DesktopLoop.h"
#include "engine/platform/Display.h"
#include "engine/scene/Canvas.h"

namespace bellhop {
namespace {

/// The game, and then its window, as far as they have started.
struct DesktopRun {
    /// Closes the window, then ends the game and frees its profile.
    void Stop() {
        display.reset();
        game.reset();
    }

    std::optional<Game> game;
    std::optional<Display> display;
};

void Start(DesktopRun& run, const GameOptions& options, const Display::Options& window, const ShowLaunchNotice& show) {
    run.game.emplace(options);
    // Told before the window opens, so that the player reads it first and then plays on.
    ReportDamagedStores(DamagedStores::OfRunningGame(), options.engine.profile, show);
    // The first frame's pictures are decoded while the window opens.
    SpriteLibrary::Get().FitDisplay(static_cast<float>(window.height) / kScreenSize.y);
    SpriteLibrary::Get().Preload("Atlases/Boot.atlas");
    SpriteLibrary::Get().KeepDecoded("Atlases/Common.atlas");
    run.display.emplace(window);
    run.display->SetIcon(Bitmap::LoadPng(options.engine.content / "baked/Atlases/AppIcon_0.png"));
    // A missing font is better reported now than in the middle of a frame.
    Fonts::Get().Face(true);
}

}  // namespace

int PlayOnDesktop(int argc, const char* const* argv, const ShowLaunchNotice& show, const SystemClocks& clocks) {
    const LaunchTime launch(clocks);
    GameOptions options = DesktopOptions(launch);
    Display::Options window{.title = "铃铛酒店"};

    CLI::App app("Bellhop, a hotel time-management game");
    app.set_version_flag("--version", std::string(GameVersion()));
    app.add_option("--profile", options.engine.profile, "The folder of the save")->capture_default_str();
    app.add_option("--settings", options.settings, "Start settings that replace the shipped ones")
        ->check(CLI::ExistingFile);
    app.add_option("--width", window.width, "The window's width")->check(CLI::Range(320, 16384));
    app.add_option("--height", window.height, "The window's height")->check(CLI::Range(180, 16384));
    app.add_option("--seed", options.engine.seed, "The seed of everything left to chance");

    DesktopRun run;
    try {
        app.parse(argc, argv);
        Start(run, options, window, show);
    } catch (const CLI::ParseError& error) {
        // Prints the help, the version or the fault, as the parser always has.
        const int exitCode = app.exit(error);
        if (exitCode != 0) {
            ReportLaunchFailure(error, {options.engine.profile, options.settings}, show);
        }
        return exitCode;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // The player reads the notice with the window gone and the profile free.
        run.Stop();
        ReportLaunchFailure(error, {options.engine.profile, options.settings}, show);
        return 1;
    }
    RunOnDesktop(run.game->engine(), *run.display, clocks, launch);
    return 0;
}

}  // namespace bellhop
