/*
 * Starts the game without its boot window, puts one back office scene into it and runs it in a
 * desktop window. The options must be complete before Game is constructed, since the engine is
 * built from them.
 */
#include <CLI/CLI.hpp>
#include <exception>

#include "app/DesktopOptions.h"
#include "app/Game.h"
#include "app/backoffice/BackOffice.h"
#include "engine/core/Log.h"
#include "engine/loop/DesktopLoop.h"
#include "engine/platform/Display.h"

int main(int argc, char** argv) try {
    using namespace bellhop;

    const SystemClocks clocks = SystemClocks::OfMachine();
    const LaunchTime launch(clocks);
    GameOptions options = DesktopOptions(launch);
    options.boot = false;
    options.engine.audio = Audio::Output::None;
    // The back office keeps no save of its own, so it can run beside the game.
    std::filesystem::path profile = std::exchange(options.engine.profile, {});
    std::string scene = "MailBackStage";

    CLI::App app("Bellhop's back office: publishes mail, and has three development scenes");
    // Without the argument the scene stays MailBackStage; a name outside this set is a parse
    // error.
    app.add_option("SCENE", scene, "What to show")
        ->check(CLI::IsMember({"MailBackStage", "TestDemo", "TestRes", "TestUi"}));
    app.add_option("--profile", profile, "The game profile whose store is used when no backend address is set")
        ->capture_default_str();
    app.add_option("--settings", options.settings, "Start settings that replace the shipped ones")
        ->check(CLI::ExistingFile);
    // Returns from main itself after --help or a bad argument, before any Game exists.
    CLI11_PARSE(app, argc, argv);
    // The trial of the widgets is heard too; the other scenes stay quiet.
    if (scene == "TestUi") {
        options.engine.audio = Audio::Output::Device;
    }

    Game game(options);
    OpenBackOffice(scene, profile);
    Display display({.title = "铃铛酒店 · 后台"});
    RunOnDesktop(game.engine(), display, clocks, launch);
    return 0;
} catch (const std::exception& error) {
    // Also reached when the Game constructor or the scene throws; the exit code is then 1.
    bellhop::Log::Error(error.what());
    return 1;
}
