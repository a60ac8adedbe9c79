#pragma once

#include <optional>

#include "engine/gfx/Brush.h"
#include "engine/math/Rect.h"
#include "engine/scene/Graphic.h"

namespace bellhop {

class Sprite;

/// Covers its node's rectangle with a sprite or, without one, with its plain colour.
class Image : public Graphic {
public:
    void Read(const Element& fields) override;
    void Draw(const DrawContext& context) override;
    Vec2 PreferredSize() override;

    /// Gives the node the sprite's own size.
    void SetNativeSize();

    const Sprite* sprite = nullptr;
    /// Unless set, a sprite with a border is sliced.
    std::optional<SpriteMode> mode;
    Fill fill;
    /// Fits the sprite into the rectangle without distorting it.
    bool preserveAspect = false;
    SpriteEffect effect = SpriteEffect::None;
    Color outlineColor;
    BlendMode blend = BlendMode::Normal;

private:
    Rect FittedInto(const Rect& box) const;
};

}  // namespace bellhop
