/*
 * Runs playtest scripts: a single one for its steps, or the shot scripts for the pictures they
 * take. Passes are counted by callbacks while a script runs, one for each step or shot, and an
 * exception ends that script with one failure.
 */
#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>

#include "playtest/commands/Commands.h"
#include "playtest/script/Script.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void RunScript(const GameOptions& options, const ScreenOptions& screen, const std::string& file, Tally& tally) {
    GameDriver driver(options);
    driver.screenOptions = screen;
    Script script(driver);
    script.onStep = [&tally] { tally.Pass(); };
    try {
        file == "-" ? script.Run(std::cin, "standard input") : script.RunFile(file);
    } catch (const std::exception& error) {
        tally.Fail("script", error.what());
    }
}

std::set<std::filesystem::path> ShotScripts(const GameOptions& options, const std::string& only) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(options.engine.content / "playtest" / "shots")) {
        // An empty filter is found in every name. The set also sorts the files, as a directory is
        // listed in no fixed order.
        if (entry.path().extension() == ".play" && entry.path().stem().string().find(only) != std::string::npos) {
            files.insert(entry.path());
        }
    }
    return files;
}

void TakeShots(const GameOptions& options, const std::filesystem::path& folder, const std::string& only, Tally& tally) {
    std::vector<std::string> windows;
    std::set<std::string> pictured;
    for (const std::filesystem::path& file : ShotScripts(options, only)) {
        GameDriver driver(options);
        Script script(driver);
        script.shotFolder = folder;
        script.onShot = [&] {
            tally.Pass();
            // The names are read while a game is up, at each shot; without any shot the list stays
            // empty and no window is reported below.
            windows = WindowMgr::Instance().RegisteredNames();
            for (const WindowBase* window : WindowMgr::Instance().ShownWindows()) {
                pictured.insert(window->Name());
            }
        };
        try {
            script.RunFile(file);
        } catch (const std::exception& error) {
            tally.Fail(file.stem().string(), error.what());
        }
    }
    for (const std::string& window : windows) {
        // A filter leaves windows out on purpose, so only a full run demands a picture of each.
        if (only.empty() && !pictured.contains(window)) {
            tally.Fail(window, "is in no picture");
        }
    }
}

}  // namespace bellhop
