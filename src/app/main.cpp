#include <CLI/CLI.hpp>
#include <exception>

#include "app/DesktopOptions.h"
#include "app/Game.h"
#include "app/Version.h"
#include "engine/core/Log.h"
#include "engine/loop/DesktopLoop.h"
#include "engine/platform/Display.h"
#include "engine/scene/Canvas.h"

int main(int argc, char** argv) try {
    using namespace bellhop;

    GameOptions options = DesktopOptions();
    Display::Options window{.title = "铃铛酒店"};

    CLI::App app("Bellhop, a hotel time-management game");
    app.set_version_flag("--version", std::string(GameVersion()));
    app.add_option("--profile", options.engine.profile, "The folder of the save")->capture_default_str();
    app.add_option("--settings", options.settings, "Start settings that replace the shipped ones")
        ->check(CLI::ExistingFile);
    app.add_option("--width", window.width, "The window's width")->check(CLI::Range(320, 16384));
    app.add_option("--height", window.height, "The window's height")->check(CLI::Range(180, 16384));
    app.add_option("--seed", options.engine.seed, "The seed of everything left to chance");
    CLI11_PARSE(app, argc, argv);

    Game game(options);
    // The first frame's pictures are decoded while the window opens.
    SpriteLibrary::Get().FitDisplay(static_cast<float>(window.height) / kScreenSize.y);
    SpriteLibrary::Get().Preload("Atlases/Boot.atlas");
    SpriteLibrary::Get().KeepDecoded("Atlases/Common.atlas");
    Display display(window);
    display.SetIcon(Bitmap::LoadPng(options.engine.content / "baked/Atlases/AppIcon_0.png"));
    // A missing font is better reported now than in the middle of a frame.
    Fonts::Get().Face(true);
    RunOnDesktop(game.engine(), display);
    return 0;
} catch (const std::exception& error) {
    bellhop::Log::Error(error.what());
    return 1;
}
