/*
 * Runs the baker from the command line: either bakes the art folder into atlases and prints their
 * names, or, with --sheet, draws one atlas as a contact sheet. Exceptions from either path end up
 * in the handler of main, which prints the message and returns 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "tools/baker/Bakery.h"
#include "tools/baker/ContactSheet.h"

int main(int argc, char** argv) try {
    using namespace bellhop;
    // Found from the program's own location through Linux's /proc, so the defaults do not depend
    // on the current directory.
    const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / BELLHOP_CONTENT_FROM_BIN;
    std::string art = std::filesystem::weakly_canonical(content / "assets/Art");
    std::string out = content / "baked";
    std::vector<std::string> sheet;
    std::string match;
    double zoom = 1;

    CLI::App app("Bakes the SVG sheets into texture atlases.");
    app.add_option("--art", art, "The folder of atlas folders");
    app.add_option("--out", out, "Where the atlases and their index go");
    auto* sheetOption = app.add_option("--sheet", sheet, "ATLAS OUT.png: draw a contact sheet instead")->expected(2);
    app.add_option("--match", match, "Show only the addresses that contain this text")->needs(sheetOption);
    app.add_option("--zoom", zoom, "Scale the sprites")->needs(sheetOption)->check(CLI::PositiveNumber);
    // Returns from main at once for --help or bad options. After it, `sheet` is either empty or
    // holds the atlas and the output file.
    CLI11_PARSE(app, argc, argv);

    if (sheet.empty()) {
        for (const std::string& name : BakeArt(art, out)) {
            fmt::print("baked {}\n", name);
        }
        return 0;
    }
    std::vector<Drawing> drawings = ReadAtlas(art, sheet[0]);
    // Without --match the text is empty and is found in each address, so all drawings stay.
    std::erase_if(drawings, [&](const Drawing& drawing) { return drawing.address.find(match) == std::string::npos; });
    if (drawings.empty()) {
        throw std::runtime_error(fmt::format("no address in {} contains \"{}\"", sheet[0], match));
    }
    SaveContactSheet(drawings, zoom, sheet[1]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
