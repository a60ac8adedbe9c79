/*
 * Draws a laid-out text from the glyph atlas, first all outlines and then all faces, so that no
 * rim covers a neighbour's face. A text at rest gets glyphs of its exact pixel size, and an
 * upright one is also set on whole pixels. While its scale changes, it stretches glyphs from a few
 * fixed sizes, so that the atlas does not fill with a new size for every frame.
 */
#include "engine/text/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Painter.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace bellhop {
namespace {

/// How far a moving text is enlarged before it changes to glyphs of twice the size.
constexpr float kMostStretch = 1.3F;
constexpr float kSmallestMovingScale = 0.5F;
constexpr float kSameScale = 1e-4F;

float MovingScale(float scale) {
    // Gives a power of two: 1.2 uses glyphs for 1, and 1.5 uses those for 2. Anything smaller ends
    // at 0.5.
    return std::max(std::exp2(std::ceil(std::log2(scale / kMostStretch))), kSmallestMovingScale);
}

Vec2 Rounded(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}

/// Puts the glyphs of one text on the screen.
struct GlyphSetter {
    void Draw(const TextLayout::Glyph& glyph, float outlineWidth, Color color) const {
        // A generous distance around the pen, in the text's units, so that a glyph partly in view
        // is not skipped: 32 for size 20 with an outline of 2.
        const float reach = 1.5F * glyph.size + outlineWidth;
        if (glyph.code <= U' ' || !painter.IsVisible(toScreen.Apply(Rect::Around(glyph.pen, {2 * reach, 2 * reach})))) {
            return;
        }
        const float wanted = std::round(glyph.size * pixelsPerUnit);
        const float pixelSize = std::clamp<float>(wanted, 1, GlyphAtlas::kLargestSize);
        // The outline is converted to the glyph's pixels: 2 units at size 20 become 4 pixels in a
        // glyph of 40.
        const GlyphAtlas::Glyph& picture = Fonts::Get().Glyphs().Find(
            glyph.code, glyph.bold, static_cast<int>(pixelSize), outlineWidth * pixelSize / glyph.size);
        if (picture.page) {
            // A size that was clamped no longer matches the screen pixel for pixel, so it has to
            // be scaled.
            const Affine place = onPixels && pixelSize == wanted ? OnPixels(glyph) : Scaled(glyph, pixelSize);
            painter.DrawTexels(*picture.page, picture.texels, place, picture.bounds, color);
        }
    }

    /// The text's origin and the glyph's offset are rounded apart, so that a sliding text keeps its spacing.
    Affine OnPixels(const TextLayout::Glyph& glyph) const {
        const float point = painter.PixelsPerPoint();
        // Rounding happens in pixels and the result is divided back into points. At 2 pixels a
        // point, an origin of 10.3 becomes 21 pixels, or 10.5.
        const Vec2 pen = Rounded(toScreen.origin * point) + Rounded(toScreen.ApplyToDirection(glyph.pen) * point);
        return Affine::Compose(pen / point, 0, Vec2{1, 1} / point);
    }

    Affine Scaled(const TextLayout::Glyph& glyph, float pixelSize) const {
        // One texel covers this many units: 0.5 when size 20 is drawn from 40 pixels.
        return toScreen * Affine::Compose(glyph.pen, 0, Vec2{1, 1} * (glyph.size / pixelSize));
    }

    Painter& painter;
    const Affine& toScreen;
    float pixelsPerUnit;
    bool onPixels;
};

}  // namespace

bool TextPainter::IsAtRest(const Painter& painter, float scale) {
    // Only a text that was also drawn in the previous frame can be changing, so one that appears
    // or returns is sharp at once. A single scale is remembered, so texts of different scales that
    // share a painter would be taken for changing.
    const bool changing = lastFrame_ == painter.FrameNumber() - 1 && std::abs(scale - lastScale_) > scale * kSameScale;
    lastFrame_ = painter.FrameNumber();
    lastScale_ = scale;
    return !changing;
}

void TextPainter::Draw(Painter& painter, const TextLayout& layout, const Affine& toScreen, const TextInk& ink) {
    const float scale = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
    // Asked before the early return, so the record of frames and scales continues while the text
    // is transparent.
    const bool atRest = IsAtRest(painter, scale * painter.PixelsPerPoint());
    // Written as a negation so that a scale that is not a number is turned away too.
    if (!(scale > 0) || ink.color.a * ink.tint.a <= 0) {
        return;
    }
    // Rotated, mirrored or unevenly scaled axes differ from this plain pair, and such a text
    // cannot keep to whole pixels.
    const bool upright =
        Distance(toScreen.xAxis, {scale, 0}) + Distance(toScreen.yAxis, {0, scale}) < scale * kSameScale;
    const GlyphSetter setter{painter, toScreen, (atRest ? scale : MovingScale(scale)) * painter.PixelsPerPoint(),
                             atRest && upright};
    const auto shown = [&](Color color) {
        color = color.WithAlpha(color.a * ink.color.a) * ink.tint;
        return ink.grey ? Greyed(color) : color;
    };

    if (ink.outlineWidth > 0) {
        // Squared, because the rims of neighbours overlap and show through a fading text.
        const Color rim = shown(ink.outlineColor) * kWhite.WithAlpha(ink.color.a * ink.tint.a);
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            // The glyph sizes already include the layout's shrinking, but the outline's width does
            // not.
            setter.Draw(glyph, ink.outlineWidth * layout.Scale(), rim);
        }
    }
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // The ink's own alpha is left out here because shown multiplies by it; otherwise an alpha
        // of 0.5 would count twice and give 0.25.
        setter.Draw(glyph, 0, shown(glyph.color.value_or(ink.color.WithAlpha(1))));
    }
}

}  // namespace bellhop
