#pragma once

#include <array>
#include <memory>

#include "engine/core/Service.h"

namespace bellhop {

class FontFace;
class GlyphAtlas;

/// The game's typeface, Noto Sans CJK SC, in its two weights. It needs no display.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// Opens the face on first use. Throws std::runtime_error, saying what to install, when the system lacks it.
    FontFace& Face(bool bold);

    GlyphAtlas& Glyphs() { return *glyphs_; }

private:
    std::array<std::unique_ptr<FontFace>, 2> faces_;
    std::unique_ptr<GlyphAtlas> glyphs_;
};

}  // namespace bellhop
