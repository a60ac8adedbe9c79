#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/gfx/Brush.h"
#include "engine/scene/Graphic.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"
#include "engine/text/TextStyle.h"

namespace bellhop {

/// The colour of outlines in the art, and of text unless it is given another.
inline constexpr Color kInk = Color::Hex(0x4A2C2A);

/// Shows a text in its node's rectangle, under a canvas or in the world. Sizes are in art pixels in both.
class Label : public Graphic {
public:
    Label() { color = kInk; }

    void Read(const Element& fields) override;
    void Draw(const DrawContext& context) override;

    /// With its tags.
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// The width of the text when it is not wrapped, and its height when wrapped to the node's width; both unshrunk.
    Vec2 PreferredSize() override;

    /// Where the characters are now, from the bottom-left corner of the node's rectangle.
    const TextLayout& Layout();

    /// The target of the link at a point in the node's own coordinates.
    std::optional<std::string> LinkAt(Vec2 localPoint);

    TextStyle style;
    Color outlineColor = kInk;
    /// 0 for no outline.
    float outlineWidth = 0;
    /// Grey and Darken apply to text.
    SpriteEffect effect = SpriteEffect::None;

private:
    /// What a cached result was worked out from.
    struct Inputs {
        std::string text;
        TextStyle style;
        Vec2 box;
    };

    /// Answers whether `inputs` were out of date, and brings them up to date.
    bool Refresh(std::optional<Inputs>& inputs, Vec2 box) const;
    Vec2 Box() const;

    std::string text_;
    float unitsPerPixel_ = 1;
    std::optional<Inputs> laidOutFrom_;
    TextLayout layout_;
    std::optional<Inputs> measuredFrom_;
    Vec2 preferredSize_;
    TextPainter textPainter_;
};

}  // namespace bellhop
