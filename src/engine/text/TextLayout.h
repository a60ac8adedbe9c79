#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/text/StyledText.h"
#include "engine/text/TextStyle.h"

namespace bellhop {

/// A UTF-8 text set in a box. Positions are measured from the box's bottom-left corner.
class TextLayout {
public:
    struct Glyph : StyledChar {
        /// The left end of its baseline.
        Vec2 pen;
        /// Its advance by its line's height.
        Rect cell;
    };

    struct Link {
        std::string target;
        /// One for each line that the link is on.
        std::vector<Rect> boxes;
    };

    TextLayout() = default;

    /// A side of the box that is 0 sets no limit; the text is then aligned about that line.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// The size that the text needs unshrunk when it is wrapped at `width`; 0 sets no limit.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = 0);

    /// One for every character that is not part of a tag, white space included.
    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const std::vector<Link>& Links() const { return links_; }
    /// What the lines cover.
    const Rect& Bounds() const { return bounds_; }
    int LineCount() const { return lineCount_; }
    /// The factor by which the text was shrunk to fit.
    float Scale() const { return scale_; }

    /// The target of the link at a point.
    std::optional<std::string> LinkAt(Vec2 point) const;

    /// The caret before the character of that index, or after the last one, as a rectangle without width.
    Rect Caret(std::size_t index) const;

    /// The index of the caret position nearest to a point.
    std::size_t CaretNear(Vec2 point) const;

private:
    void CollectLinks(std::span<const std::string> targets);

    std::vector<Glyph> glyphs_;
    std::vector<Link> links_;
    Rect bounds_;
    Rect endCaret_;
    int lineCount_ = 0;
    float scale_ = 1;
};

}  // namespace bellhop
