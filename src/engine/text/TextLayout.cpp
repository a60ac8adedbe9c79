/*
 * Sets a text in a box: it is parsed, broken into lines, shrunk until it fits, aligned, and then
 * placed line by line from the top. Lines are measured at the unshrunk size, and the scale is
 * applied when they are placed. Each styled character yields one glyph in text order, so a glyph's
 * index is also its character's index, which the carets rely on.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/text/LineBreaker.h"

namespace bellhop {
namespace {

/// A line's height, and the depth of its baseline, for size 1. They centre Chinese characters in the line.
constexpr float kLineHeight = 1.25F;
// At size 20 a line is 25 high and its baseline lies 20.1 below its top.
constexpr float kBaseline = 1.005F;

// From 1, the 13th step is the first below 0.6, where split words become acceptable, and the 34th
// is the first below 0.25, where shrinking stops.
constexpr float kShrinkStep = 0.96F;
constexpr float kSmallestScale = 0.25F;
/// A word or a number that is too long for a line shrinks down to this before it is split.
constexpr float kSmallestScaleForWholeWords = 0.6F;
constexpr float kFitTolerance = 0.1F;

Vec2 SizeOfLines(std::span<const TextLine> lines, float lineSpacing) {
    Vec2 size;
    for (const TextLine& line : lines) {
        size.x = std::max(size.x, line.width);
        // The spacing applies only between lines, so the last one counts plainly. Two lines of
        // size 20 with a spacing of 1.2 need 30 + 25 = 55.
        size.y += line.size * kLineHeight * (&line == &lines.back() ? 1 : lineSpacing);
    }
    return size;
}

bool Fits(std::span<const TextLine> lines, float scale, const TextStyle& style, Vec2 box) {
    if (scale > kSmallestScaleForWholeWords && std::ranges::any_of(lines, &TextLine::splitsWord)) {
        return false;
    }
    // The air above the first line and below the last may stick out.
    const float air = (lines.front().size + lines.back().size) * (kLineHeight - 1) / 2;
    const Vec2 size = (SizeOfLines(lines, style.lineSpacing) - Vec2{0, air}) * scale;
    return (box.x <= 0 || size.x <= box.x + kFitTolerance) && (box.y <= 0 || size.y <= box.y + kFitTolerance);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
    const StyledText styled = StyledText::Parse(text, style);
    const LineBreaker breaker(styled.chars, style.size);
    const float wrapWidth = style.wrap ? box.x : 0;
    std::vector<TextLine> lines = breaker.Break(wrapWidth);
    while (style.shrink && scale_ > kSmallestScale && !Fits(lines, scale_, style, box)) {
        scale_ *= kShrinkStep;
        // The width grows instead of the characters shrinking: a box of 100 at a scale of 0.8
        // holds 125 unshrunk units. The lines must be broken again, since more now fits on each.
        lines = breaker.Break(wrapWidth / scale_);
    }
    lineCount_ = static_cast<int>(lines.size());

    const Vec2 align = AlignmentFractions(style.align);
    const Vec2 size = SizeOfLines(lines, style.lineSpacing) * scale_;
    // The vertical fraction is turned round because y points up: 0 puts the text at the top. In a
    // side of 0, a fraction of one half centres the text on the line.
    const Vec2 corner = (box - size) * Vec2{align.x, 1 - align.y};
    bounds_ = {corner, corner + size};

    glyphs_.reserve(styled.chars.size());
    float top = bounds_.max.y;
    for (const TextLine& line : lines) {
        const float height = line.size * scale_ * kLineHeight;
        // Each line is aligned by its own width, not by that of the whole text.
        Vec2 pen{(box.x - line.width * scale_) * align.x, top - line.size * scale_ * kBaseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float next = pen.x + breaker.Advance(i) * scale_;
            glyphs_.push_back({styled.chars[i], pen, {{pen.x, top - height}, {next, top}}});
            // Glyphs carry their shrunk size, while the styled characters keep the original one.
            glyphs_.back().size *= scale_;
            pen.x = next;
        }
        // The last line's value remains. It gives the caret a place even when that line is empty
        // and has no glyph.
        endCaret_ = {{pen.x, top - height}, {pen.x, top}};
        top -= height * style.lineSpacing;
    }
    CollectLinks(styled.links);
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    const StyledText styled = StyledText::Parse(text, style);
    return SizeOfLines(LineBreaker(styled.chars, style.size).Break(style.wrap ? width : 0), style.lineSpacing);
}

void TextLayout::CollectLinks(std::span<const std::string> targets) {
    // Every target gets an entry, even without characters, so that a glyph's link number is the
    // index here.
    for (const std::string& target : targets) {
        links_.push_back({target, {}});
    }
    for (const Glyph& glyph : glyphs_) {
        if (glyph.link == StyledChar::kNoLink) {
            continue;
        }
        std::vector<Rect>& boxes = links_[glyph.link].boxes;
        // Cells of one line get their lower edge from the same calculation, so exact equality
        // tells whether the link is still on that line.
        if (!boxes.empty() && boxes.back().min.y == glyph.cell.min.y) {
            boxes.back().max.x = glyph.cell.max.x;
        } else {
            boxes.push_back(glyph.cell);
        }
    }
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const Link& link : links_) {
        if (std::ranges::any_of(link.boxes, [point](const Rect& box) { return box.Contains(point); })) {
            return link.target;
        }
    }
    return std::nullopt;
}

Rect TextLayout::Caret(std::size_t index) const {
    if (index >= glyphs_.size()) {
        return endCaret_;
    }
    const Rect& cell = glyphs_[index].cell;
    return {cell.min, {cell.min.x, cell.max.y}};
}

std::size_t TextLayout::CaretNear(Vec2 point) const {
    std::size_t nearest = 0;
    // The nearest line first, then the nearest place on it.
    std::pair<float, float> least{std::numeric_limits<float>::max(), 0};
    // The index runs one past the last glyph to include the caret at the end. On a tie the earlier
    // index stays.
    for (std::size_t index = 0; index <= glyphs_.size(); ++index) {
        const Vec2 offset = Caret(index).Center() - point;
        if (const std::pair distance{std::abs(offset.y), std::abs(offset.x)}; distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

}  // namespace bellhop
