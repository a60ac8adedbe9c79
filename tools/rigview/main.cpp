/*
 * Command-line tool that draws rig animations into one PNG. main parses the options and passes
 * them to DrawRigs, which loads the rigs in turn, adds the chosen animations to a FilmSheet and
 * saves it.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/text/Fonts.h"
#include "tools/rigview/FilmSheet.h"

namespace bellhop {
namespace {

struct RigViewOptions {
    // The rig addresses, followed by the output path as the last element.
    std::vector<std::string> arguments;
    std::vector<std::string> play;
    std::string skin;
    int frames = 5;
    float zoom = 1;
};

bool DrawRigs(const RigViewOptions& options) {
    // Finds the content from the executable's own place, so the tool works from any directory.
    const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / BELLHOP_CONTENT_FROM_BIN;
    Assets assets;
    assets.Mount("Assets/", content / "assets");
    const SpriteLibrary sprites(content / "baked");
    const Fonts fonts;
    FilmSheet sheet(options.frames, options.zoom);

    bool allLoaded = true;
    // Leaves out the output path. The parser demands at least two entries, so the subtraction
    // cannot wrap around.
    for (const std::string& address : std::span(options.arguments).first(options.arguments.size() - 1)) {
        const std::shared_ptr<const Rig> rig = assets.LoadNow<Rig>(address);
        if (!rig) {
            // The other rigs are still drawn and the picture is saved, but the exit code reports
            // failure.
            allLoaded = false;
            continue;
        }
        const std::string title = std::filesystem::path(address).stem().string();
        for (const RigAnimation& animation : rig->animations) {
            if (options.play.empty() || std::ranges::count(options.play, animation.name) > 0) {
                sheet.Add(*rig, options.skin, animation, title + ": " + animation.name);
            }
        }
    }
    sheet.Finish().SavePng(options.arguments.back());
    return allLoaded;
}

}  // namespace
}  // namespace bellhop

int main(int argc, char** argv) try {
    bellhop::RigViewOptions options;
    CLI::App app("Draws the animations of rigs as film strips.");
    app.add_option("files", options.arguments, "The rigs' addresses, then the PNG to write")
        ->required()
        ->expected(2, -1);
    // Takes one comma-separated argument, as in "--play walk,run". Without allow_extra_args(false)
    // it would swallow the file arguments after it.
    app.add_option("--play", options.play, "Only these animations")->delimiter(',')->allow_extra_args(false);
    app.add_option("--skin", options.skin, "The skin, for rigs that have it");
    // Zero must be refused here, since Shoot would then return no frames for an animation that has
    // a length.
    app.add_option("--frames", options.frames, "Pictures in a strip")->check(CLI::PositiveNumber);
    app.add_option("--zoom", options.zoom, "Scale the figures")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    return bellhop::DrawRigs(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    bellhop::Log::Error(error.what());
    return EXIT_FAILURE;
}
