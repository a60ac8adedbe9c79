/*
 * Reads a text and its style, and lays it out only when something that matters to the layout has
 * changed. Draw, PreferredSize and LinkAt work from two cached results, each kept with the inputs
 * it came from. Box converts the node's size to art pixels with the scale of the last draw, so all
 * three depend on unitsPerPixel_.
 */
#include "engine/ui/Label.h"

#include "engine/data/Element.h"
#include "engine/scene/Node.h"

namespace bellhop {
namespace {

/// The width of an outline that is given only a colour, as a fraction of the text's size.
constexpr float kUsualOutline = 0.1F;

/// An attribute cannot hold a line feed, so prefabs write it as a backslash and an n.
std::string WithLineFeeds(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

}  // namespace

void Label::Read(const Element& fields) {
    Graphic::Read(fields);
    if (std::string written; fields.Read("text", written)) {
        text_ = WithLineFeeds(std::move(written));
    }
    if (fields.Read("size", style.size) && style.size <= 0) {
        fields.Fail("a text's size must be above 0");
    }
    fields.Read("bold", style.bold);
    fields.Read("align", style.align,
                {{"top-left", TextAlign::TopLeft},
                 {"top", TextAlign::Top},
                 {"top-right", TextAlign::TopRight},
                 {"left", TextAlign::Left},
                 {"center", TextAlign::Center},
                 {"right", TextAlign::Right},
                 {"bottom-left", TextAlign::BottomLeft},
                 {"bottom", TextAlign::Bottom},
                 {"bottom-right", TextAlign::BottomRight}});
    fields.Read("wrap", style.wrap);
    fields.Read("shrink", style.shrink);
    fields.Read("lineSpacing", style.lineSpacing);
    fields.Read("rich", style.rich);
    // Comes after the size, from which the width follows: 40 gives 4. An explicit outlineWidth is
    // read later and wins.
    if (fields.Read("outline", outlineColor)) {
        outlineWidth = style.size * kUsualOutline;
    }
    fields.Read("outlineWidth", outlineWidth);
    ReadSpriteEffect(fields, effect);
}

void Label::Draw(const DrawContext& context) {
    if (text_.empty()) {
        return;
    }
    // Kept for calls between draws, such as LinkAt. Until a first draw with some text it is 1.
    unitsPerPixel_ = context.unitsPerPixel;
    const Affine corner{.origin = context.ToPixels(node().LocalRect()).min};
    // The tint carries the opacity of the surroundings; the label's own stays in `color`.
    const Color tint = effect == SpriteEffect::Darken ? kDarkenTint : kWhite;
    textPainter_.Draw(
        context.painter, Layout(), context.PixelsToScreen() * corner,
        {color, outlineColor, outlineWidth, tint.WithAlpha(context.opacity), effect == SpriteEffect::Grey});
}

Vec2 Label::PreferredSize() {
    // The height is recorded as 0 because the measurement does not use it, so a node that only
    // grows taller is not measured again.
    if (const float width = Box().x; Refresh(measuredFrom_, {width, 0})) {
        preferredSize_ = {TextLayout::Measure(text_, style).x, TextLayout::Measure(text_, style, width).y};
    }
    return preferredSize_;
}

const TextLayout& Label::Layout() {
    if (const Vec2 box = Box(); Refresh(laidOutFrom_, box)) {
        layout_ = TextLayout(text_, style, box);
    }
    return layout_;
}

std::optional<std::string> Label::LinkAt(Vec2 localPoint) {
    // Brings the point into the layout's terms: from the rectangle's corner, in art pixels. At
    // 0.01 units per pixel, 0.5 units from the corner become 50.
    return Layout().LinkAt((localPoint - node().LocalRect().min) / unitsPerPixel_);
}

// The style is public and can change without notice, so the inputs are compared rather than marked
// as changed. Empty inputs count as out of date, which makes the first call do the work.
bool Label::Refresh(std::optional<Inputs>& inputs, Vec2 box) const {
    if (inputs && inputs->box == box && inputs->style == style && inputs->text == text_) {
        return false;
    }
    inputs = Inputs{text_, style, box};
    return true;
}

Vec2 Label::Box() const {
    return node().Size() / unitsPerPixel_;
}

}  // namespace bellhop
