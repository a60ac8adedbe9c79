#pragma once

#include "engine/math/Vec2.h"

namespace bellhop {

/// Where a text sits in its box.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place of an alignment in fractions of the box, from its top-left corner.
constexpr Vec2 AlignmentFractions(TextAlign align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

/// Everything but the text and its box that decides where the characters go.
struct TextStyle {
    float size = 40;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    /// Makes the text smaller until it fits its box.
    bool shrink = true;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    /// Whether <color=..>, <size=..>, <b> and <a href=..> are tags or plain text.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace bellhop
