#pragma once

#include <cstdint>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"

namespace bellhop {

class Painter;
class TextLayout;

/// The colours that a text is drawn in.
struct TextInk {
    /// Of the characters outside colour tags. Its opacity holds for the whole text.
    Color color;
    Color outlineColor;
    /// In the layout's units; 0 for none.
    float outlineWidth = 0;
    /// Multiplies every colour.
    Color tint;
    bool grey = false;
};

/// Draws one text from frame to frame. At rest its glyphs are made for the very pixels that they cover; while it is
/// being scaled they come from a few fixed sizes, so that an animation does not fill the glyph atlas.
class TextPainter {
public:
    void Draw(Painter& painter, const TextLayout& layout, const Affine& toScreen, const TextInk& ink);

private:
    bool IsAtRest(const Painter& painter, float scale);

    float lastScale_ = 0;
    std::int64_t lastFrame_ = -1;
};

}  // namespace bellhop
