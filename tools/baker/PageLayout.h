#pragma once

#include <array>
#include <vector>

namespace bellhop {

struct Drawing;

/// Texels kept free on each side of a sprite, and filled with its edge.
inline constexpr int kSpriteMargin = 3;

/// One texture of an atlas, and where its sprites lie on it.
struct PageLayout {
    struct Place {
        size_t drawing = 0;
        int x = 0;
        int y = 0;
    };

    std::array<int, 2> size{};
    std::vector<Place> places;
};

/// Spreads the drawings over as few pages as it can. A drawing too large for a page gets one of its own.
std::vector<PageLayout> PackPages(const std::vector<Drawing>& drawings);

}  // namespace bellhop
