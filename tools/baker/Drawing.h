#pragma once

#include <array>
#include <string>
#include <vector>

namespace bellhop {

class AtlasSource;

/// Everything that baking needs to know of one sprite.
struct Drawing {
    std::string address;
    /// "file:line" of its symbol.
    std::string origin;
    /// A standard SVG document that refers to nothing outside itself.
    std::string svg;
    /// In art pixels.
    std::array<double, 2> size{};
    /// Fractions of the size, y up.
    std::array<double, 2> pivot{};
    /// Left, top, right and bottom, in art pixels.
    std::array<double, 4> border{};
    std::array<int, 2> texels{};
};

/// The drawings of all sprites of an atlas, sorted by address.
std::vector<Drawing> ComposeDrawings(const AtlasSource& atlas);

}  // namespace bellhop
