/*
 * Draws each glyph once, packs it into a texture page and remembers where it lies. Find answers
 * from the map or makes the glyph, taking a plain one from the font and an outlined one from its
 * plain form, and both end in Store. The remembered glyphs point into the pages, so Trim drops the
 * two together, and a glyph must not be used after that.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/text/FontFace.h"
#include "engine/text/Fonts.h"

namespace bellhop {
namespace {

constexpr int kGlyphPageSize = 1024;
constexpr std::size_t kMostGlyphPages = 3;
constexpr float kOutlineStepsPerPixel = 4;

}  // namespace

/// A texture that is filled in rows of glyphs of about the same height.
class GlyphAtlas::Page : public Texture {
public:
    Page() : Texture(kGlyphPageSize, kGlyphPageSize), pixels_(kGlyphPageSize, kGlyphPageSize, kClearWhite) {}

    const Bitmap& Pixels() override { return pixels_; }

    /// Where the picture went; nothing when there is no room.
    std::optional<PixelRect> Add(const Bitmap& picture) {
        // Rounded up to a multiple of 8, so a height of 21 goes into a row of 24 together with
        // heights from 17.
        const int height = (picture.Height() + kRowStep - 1) / kRowStep * kRowStep;
        auto row = std::ranges::find_if(rows_, [&](const PixelRect& used) {
            return used.height == height && used.width + picture.Width() <= Width();
        });
        // A new row starts below the last one. Older rows stay in the list and still take glyphs
        // of their height.
        if (row == rows_.end()) {
            const int top = rows_.empty() ? 0 : rows_.back().y + rows_.back().height;
            if (top + height > Height()) {
                return std::nullopt;
            }
            row = rows_.insert(rows_.end(), {0, top, 0, height});
        }
        const PixelRect place{row->width, row->y, picture.Width(), picture.Height()};
        row->width += picture.Width();
        pixels_.Paste(picture, place.x, place.y);
        MarkChanged(place);
        return place;
    }

private:
    static constexpr int kRowStep = 8;

    Bitmap pixels_;
    std::vector<PixelRect> rows_;
};

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, bool bold, int pixelSize, float outline) {
    // The limits also keep the fields of the key apart: the size needs 9 bits, and the steps reach
    // at most 128.
    pixelSize = std::clamp(pixelSize, 1, kLargestSize);
    const float steps = std::round(std::clamp(outline, 0.0F, kWidestOutline) * kOutlineStepsPerPixel);
    // From the top: the character, the size from bit 16, the outline steps from bit 1, and the
    // weight in bit 0. Bold with 6 steps has 13 in its low bits.
    const std::uint64_t key = std::uint64_t{code} << 32 | static_cast<std::uint64_t>(pixelSize) << 16 |
                              static_cast<std::uint64_t>(steps) << 1 | (bold ? 1U : 0U);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    if (steps > 0) {
        // The inner call has no outline, so it goes no deeper, and it leaves the plain glyph in
        // the map for other outline widths. Its reference survives later insertions, as an
        // unordered_map does not move its elements.
        return glyphs_[key] = Spread(Find(code, bold, pixelSize), steps / kOutlineStepsPerPixel);
    }
    const FontFace::Picture picture = Fonts::Get().Face(bold).Render(code, pixelSize);
    return glyphs_[key] = Store(picture.pixels, {static_cast<float>(picture.left), static_cast<float>(picture.top)});
}

void GlyphAtlas::Trim() {
    if (pages_.size() > kMostGlyphPages) {
        glyphs_.clear();
        pages_.clear();
    }
}

GlyphAtlas::Glyph GlyphAtlas::Spread(const Glyph& plain, float outline) {
    if (!plain.page) {
        return {};
    }
    // A whole number of pixels, so an outline of 1.25 gets a margin of 2 and the glyph stays on
    // its pixel grid.
    const float margin = std::ceil(outline);
    const Bitmap alone = plain.page->Pixels().Cropped(plain.texels);
    const Bitmap spread = alone.Cropped(alone.Bounds().Grown(static_cast<int>(margin))).Silhouette(outline);
    const PixelRect ink = spread.InkBounds();
    // Rows run down but bounds run up, so the margin is added to the top and the ink's row is
    // taken off.
    return Store(spread.Cropped(ink), {plain.bounds.min.x - margin + static_cast<float>(ink.x),
                                       plain.bounds.max.y + margin - static_cast<float>(ink.y)});
}

GlyphAtlas::Glyph GlyphAtlas::Store(const Bitmap& picture, Vec2 topLeft) {
    if (picture.Empty()) {
        // The caller stores this empty glyph too, so a blank character is not rendered again on
        // each call.
        return {};
    }
    // A clear pixel all round keeps the neighbours out when the glyph is filtered.
    const Bitmap padded = picture.Cropped(picture.Bounds().Grown(1));
    // Only the newest page is tried, which is why the page returned below can be the last one.
    std::optional<PixelRect> place = pages_.empty() ? std::nullopt : pages_.back()->Add(padded);
    if (!place) {
        place = pages_.emplace_back(std::make_unique<Page>())->Add(padded);
    }
    if (!place) {
        throw std::runtime_error("a glyph is larger than a page of the atlas");
    }
    const Vec2 size{static_cast<float>(padded.Width()), static_cast<float>(padded.Height())};
    // The padding moves the corner one pixel left and up. A top of 15 with a padded height of 12
    // puts the bottom at 4 and the top at 16.
    const Vec2 bottomLeft = topLeft + Vec2{-1, 1 - size.y};
    return {pages_.back().get(), *place, {bottomLeft, bottomLeft + size}};
}

}  // namespace bellhop
