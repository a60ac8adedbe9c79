/*
 * Reads the sprite's fields on top of those of Graphic and turns them into a single DrawSprite
 * call; without a sprite nothing is drawn.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/data/Element.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteLibrary.h"

namespace bellhop {

void SpriteRenderer::Read(const Element& fields) {
    Graphic::Read(fields);
    SpriteLibrary::Read(fields, "sprite", sprite);
    fields.Read("flipX", flipX);
    fields.Read("flipY", flipY);
    if (Vec2 given; fields.Read("size", given)) {
        size = given;
    }
    ReadSpriteMode(fields, mode);
    fill.Read(fields);
    ReadSpriteEffect(fields, effect);
    fields.Read("outlineColor", outlineColor);
    ReadBlendMode(fields, blend);
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!sprite) {
        return;
    }
    // Mirrors about the node's origin, where the pivot lies, so a flipped sprite turns over in
    // place.
    const Affine flip = Affine::Compose({}, 0, {flipX ? -1.0F : 1.0F, flipY ? -1.0F : 1.0F});
    const Vec2 shownSize = size.value_or(sprite->size);
    // Puts the pivot at the origin: a shown size of 100 by 40 with pivot (0.5, 0) spans (-50, 0)
    // to (50, 40).
    const Vec2 corner = -(shownSize * sprite->pivot);
    const SpriteMode shownMode = size ? mode : SpriteMode::Simple;
    context.painter.DrawSprite(
        *sprite, context.PixelsToScreen() * flip, {corner, corner + shownSize},
        {color.WithAlpha(color.a * context.opacity), effect, blend, shownMode, fill, outlineColor});
}

}  // namespace bellhop
