/*
 * Looks up an installed typeface with Fontconfig, opens it with SDL_ttf, and supplies a
 * character's advance and its picture. Both go through one TTF_Font, whose size Native switches as
 * needed, so a caller must ask for its size again before each use. Advances are measured at one
 * size and remembered, while pictures are drawn anew on every call and left to the caller to keep.
 */
#include "engine/text/FontFace.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace bellhop {
namespace {

/// The typeface's own units, so that advances are measured without rounding.
constexpr int kMeasuringSize = 1000;

struct FontFile {
    std::string path;
    int index = 0;
};

/// Lists rather than matches, because a match would answer with some other family instead of failing.
std::optional<FontFile> FindFontFile(const std::string& family, bool bold) {
    // This returns a configuration of its own, not the current global one, which is why it is
    // destroyed below.
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr);
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* found = FcFontList(config, wanted, fields);

    std::optional<FontFile> file;
    FcChar8* path = nullptr;
    if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
        // The path belongs to the pattern, so it is copied into the string before the set is
        // destroyed.
        file = FontFile{reinterpret_cast<const char*>(path)};
        // One file can hold several faces. Without an index in the pattern, the 0 from FontFile
        // stands.
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file->index);
    }

    if (found) {
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(fields);
    FcPatternDestroy(wanted);
    if (config) {
        FcConfigDestroy(config);
    }
    return file;
}

}  // namespace

struct FontFace::Native {
    explicit Native(const FontFile& file) {
        // SDL_ttf counts its initialisations, so each Native pairs one TTF_Init with one TTF_Quit
        // and several faces can be open together.
        TTF_Init();
        font = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
        }
    }

    ~Native() {
        // The font goes first, because it needs the library that TTF_Quit may shut down.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* AtSize(int pixelSize) {
        // The exchange stores the new size and yields the old one, so asking for the same size
        // twice does not set it again.
        if (std::exchange(size, pixelSize) != pixelSize) {
            TTF_SetFontSize(font, pixelSize);
        }
        return font;
    }

    TTF_Font* font = nullptr;
    // The constructor opens the font at this size, so the two agree from the start.
    int size = kMeasuringSize;
};

std::unique_ptr<FontFace> FontFace::Open(const std::string& family, bool bold) {
    const std::optional<FontFile> file = FindFontFile(family, bold);
    if (!file) {
        return nullptr;
    }
    auto native = std::make_unique<Native>(*file);
    return std::unique_ptr<FontFace>(native->font ? new FontFace(std::move(native)) : nullptr);
}

FontFace::FontFace(std::unique_ptr<Native> native) : native_(std::move(native)) {}

FontFace::~FontFace() = default;

float FontFace::Advance(char32_t code) {
    // The insertion itself tells whether the character is new, so the measuring and the error
    // below happen once for each character of this face.
    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew) {
        TTF_Font* font = native_->AtSize(kMeasuringSize);
        if (!TTF_GlyphIsProvided32(font, code)) {
            Log::Error(fmt::format("the font has no glyph for \"{}\" (U+{:04X})", EncodeUtf8({&code, 1}),
                                   static_cast<unsigned>(code)));
        }
        int advance = 0;
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 500 units becomes 0.5, which a caller multiplies by its own size: 10 at
        // size 20.
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

FontFace::Picture FontFace::Render(char32_t code, int pixelSize) {
    TTF_Font* font = native_->AtSize(pixelSize);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    // A shaded surface holds one byte a pixel, which is its coverage.
    Bitmap line(surface->w, surface->h, kClearWhite);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are pitch bytes apart, which can be more than the width.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            line.At(x, y).a = row[x];
        }
    }
    // The surface starts at the pen and the ascent, unless the glyph reaches beyond them.
    int leftmost = 0;
    int highest = 0;
    TTF_GlyphMetrics32(font, code, &leftmost, nullptr, nullptr, &highest, nullptr);
    const PixelRect ink = line.InkBounds();
    // With a leftmost of -2 and ink from column 0, left is -2. With an ascent of 20, a highest of
    // 15 and ink from row 5, top is 15.
    return {line.Cropped(ink), ink.x + std::min(leftmost, 0), std::max(TTF_FontAscent(font), highest) - ink.y};
}

}  // namespace bellhop
