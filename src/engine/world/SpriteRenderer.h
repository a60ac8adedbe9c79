#pragma once

#include <optional>

#include "engine/gfx/Brush.h"
#include "engine/scene/Graphic.h"

namespace bellhop {

class Sprite;

/// Shows a sprite at its own size, with its pivot on the node. `color` tints it.
class SpriteRenderer : public Graphic {
public:
    void Read(const Element& fields) override;
    void Draw(const DrawContext& context) override;

    const Sprite* sprite = nullptr;
    bool flipX = false;
    bool flipY = false;
    /// In art pixels, in place of the sprite's own size; `mode` says how the sprite covers it.
    std::optional<Vec2> size;
    SpriteMode mode = SpriteMode::Sliced;
    Fill fill;
    SpriteEffect effect = SpriteEffect::None;
    Color outlineColor;
    BlendMode blend = BlendMode::Normal;
};

}  // namespace bellhop
