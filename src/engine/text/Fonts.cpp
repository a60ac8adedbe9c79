/*
 * Opens the regular and the bold face when they are first asked for and keeps them; a failed
 * opening leaves its slot empty, so the next call tries again.
 */
#include "engine/text/Fonts.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace bellhop {
namespace {

constexpr char kFamily[] = "Noto Sans CJK SC";

}  // namespace

Fonts::Fonts() : glyphs_(std::make_unique<GlyphAtlas>()) {}

Fonts::~Fonts() = default;

FontFace& Fonts::Face(bool bold) {
    std::unique_ptr<FontFace>& face = faces_[bold ? 1 : 0];
    if (!face) {
        face = FontFace::Open(kFamily, bold);
    }
    if (!face) {
        throw std::runtime_error(
            fmt::format("The font \"{} {}\" is missing. On Debian, install the package fonts-noto-cjk.", kFamily,
                        bold ? "Bold" : "Regular"));
    }
    return *face;
}

}  // namespace bellhop
