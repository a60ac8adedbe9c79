#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/gfx/Bitmap.h"

namespace bellhop {

/// A temporary folder of baked art. Its sprite "flag" is red above and blue below, and "stripes" alternates black and
/// white from texel to texel. The atlas of the sprite "lost" is damaged.
struct BakedFolder {
    static constexpr Pixel kRed{255, 0, 0, 255};
    static constexpr Pixel kBlue{0, 0, 255, 255};

    BakedFolder() {
        std::filesystem::create_directories(path / "Atlases");
        std::ofstream(path / "AtlasDatas.json") << R"({"datas": [
            {"name": "Atlases/A.atlas", "sp": ["flag", "stripes"]}, {"name": "Atlases/Bad.atlas", "sp": ["lost"]}]})";
        std::ofstream(path / "Atlases/Bad.atlas") << R"({"pages": [], "sprites": {"lost": {"page": 0}}})";
        std::ofstream(path / "Atlases/A.atlas") << R"({"pages": [{"file": "A_0.png", "size": [128, 64]}], "sprites": {
            "flag": {"page": 0, "rect": [8, 8, 48, 48], "size": [200, 200], "pivot": [0.5, 0]},
            "stripes": {"page": 0, "rect": [64, 0, 64, 64], "size": [64, 64]}}})";

        Bitmap page(128, 64, {0, 0, 0, 255});
        page.Paste(Bitmap(64, 32, kRed), 0, 0);
        page.Paste(Bitmap(64, 32, kBlue), 0, 32);
        for (int x = 64; x < 128; x += 2) {
            page.Paste(Bitmap(1, 64, {255, 255, 255, 255}), x, 0);
        }
        page.SavePng(path / "Atlases/A_0.png");
    }

    ~BakedFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path = std::filesystem::temp_directory_path() / ("bellhop-baked-" + std::to_string(getpid()));
};

}  // namespace bellhop
