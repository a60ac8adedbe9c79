#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Texture.h"
#include "engine/math/Rect.h"

namespace bellhop {

/// The characters that have been drawn lately, each in white at the pixel size that it was asked for.
class GlyphAtlas {
public:
    static constexpr int kLargestSize = 256;
    static constexpr float kWidestOutline = 32;

    struct Glyph {
        /// Null for a character without ink.
        Texture* page = nullptr;
        PixelRect texels;
        /// In pixels from the pen, y up.
        Rect bounds;
    };

    GlyphAtlas();
    ~GlyphAtlas();

    /// The character's shape, spread by `outline` pixels. It stays valid until the next Trim.
    const Glyph& Find(char32_t code, bool bold, int pixelSize, float outline = 0);

    /// Called between frames: starts afresh once too many pages have filled up.
    void Trim();

private:
    class Page;

    Glyph Store(const Bitmap& picture, Vec2 topLeft);
    Glyph Spread(const Glyph& plain, float outline);

    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace bellhop
