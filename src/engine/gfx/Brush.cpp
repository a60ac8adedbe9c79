/*
 * Turns the paint attributes of an element into the enums and numbers that Painter works from,
 * matching words against fixed tables. The functions for mode, effect and blend hand back the
 * answer of element.Read, while Fill::Read drops the answers for its four fields.
 */
#include "engine/gfx/Brush.h"

#include "engine/data/Element.h"

namespace bellhop {

void Fill::Read(const Element& element) {
    element.Read("fill", method,
                 {{"none", FillMethod::None},
                  {"horizontal", FillMethod::Horizontal},
                  {"vertical", FillMethod::Vertical},
                  {"radial", FillMethod::Radial}});
    // Painter::DrawQuad computes an angle from the enumerator's numeric value, so the order in the
    // enum matters, not the order of this table.
    element.Read("fillOrigin", origin,
                 {{"bottom", FillOrigin::Bottom},
                  {"right", FillOrigin::Right},
                  {"top", FillOrigin::Top},
                  {"left", FillOrigin::Left}});
    // Not limited to 0..1 here: DrawQuad takes 1 or more as the whole shape and draws nothing
    // unless the amount is above 0.
    element.Read("fillAmount", amount);
    element.Read("clockwise", clockwise);
}

bool ReadSpriteMode(const Element& element, SpriteMode& mode) {
    // Sliced leaves a sprite without a border as it is, so it suits whatever is filled.
    return element.Read("type", mode,
                        {{"simple", SpriteMode::Simple},
                         {"sliced", SpriteMode::Sliced},
                         {"tiled", SpriteMode::Tiled},
                         {"filled", SpriteMode::Sliced}});
}

bool ReadSpriteEffect(const Element& element, SpriteEffect& effect) {
    return element.Read("effect", effect,
                        {{"none", SpriteEffect::None},
                         {"grey", SpriteEffect::Grey},
                         {"darken", SpriteEffect::Darken},
                         {"solid", SpriteEffect::Solid},
                         {"outline", SpriteEffect::Outline}});
}

bool ReadBlendMode(const Element& element, BlendMode& blend) {
    return element.Read("blend", blend, {{"normal", BlendMode::Normal}, {"additive", BlendMode::Additive}});
}

}  // namespace bellhop
