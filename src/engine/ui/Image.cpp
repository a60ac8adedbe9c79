/*
 * Reads an image's look from its element and draws it into the node's rectangle. Read may also
 * resize the node to the sprite, which is why it does so last, once the sprite is known. Draw
 * gathers the fields into a brush afresh each time, so changes to them show at the next draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/data/Element.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Node.h"

namespace bellhop {

void Image::Read(const Element& fields) {
    Graphic::Read(fields);
    SpriteLibrary::Read(fields, "sprite", sprite);
    if (SpriteMode chosen{}; ReadSpriteMode(fields, chosen)) {
        mode = chosen;
    }
    fill.Read(fields);
    // "filled" alone names no direction, so it falls back to horizontal; a method that was read
    // stays.
    if (fields.Get<std::string>("type") == "filled" && fill.method == FillMethod::None) {
        fill.method = FillMethod::Horizontal;
    }
    fields.Read("preserveAspect", preserveAspect);
    ReadSpriteEffect(fields, effect);
    fields.Read("outlineColor", outlineColor);
    ReadBlendMode(fields, blend);

    const Placement& placement = node().placement;
    // A node without a size, anchored to a single point, takes the sprite's size unless nativeSize
    // says otherwise.
    const bool unsized = placement.sizeDelta == Vec2{} && placement.anchorMin == placement.anchorMax;
    if (fields.Get("nativeSize", unsized)) {
        SetNativeSize();
    }
}

void Image::Draw(const DrawContext& context) {
    const Brush brush{color.WithAlpha(color.a * context.opacity),
                      effect,
                      blend,
                      mode.value_or(sprite && sprite->HasBorder() ? SpriteMode::Sliced : SpriteMode::Simple),
                      fill,
                      outlineColor};
    const Rect box = context.ToPixels(node().LocalRect());
    if (sprite) {
        context.painter.DrawSprite(*sprite, context.PixelsToScreen(), preserveAspect ? FittedInto(box) : box, brush);
    } else {
        context.painter.DrawRect(context.PixelsToScreen(), box, brush);
    }
}

Vec2 Image::PreferredSize() {
    return sprite ? sprite->size : Vec2{};
}

void Image::SetNativeSize() {
    if (sprite) {
        node().SetSize(sprite->size);
    }
}

// Needs a sprite. One of 50 by 50 in a box of 200 by 100 is scaled by 2, the smaller of 4 and 2;
// with a pivot of 0.5 the spare width of 100 is split evenly.
Rect Image::FittedInto(const Rect& box) const {
    const Vec2 size = sprite->size * std::min(box.Width() / sprite->size.x, box.Height() / sprite->size.y);
    const Vec2 corner = box.min + (box.Size() - size) * node().placement.pivot;
    return {corner, corner + size};
}

}  // namespace bellhop
