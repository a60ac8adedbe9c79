#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/gfx/Brush.h"
#include "engine/gfx/Texture.h"
#include "engine/math/Rect.h"

namespace bellhop {

/// A named picture on a page of an atlas.
class Sprite {
public:
    /// How far the Outline effect reaches beyond the picture, in art pixels.
    static constexpr float kOutlineWidth = 7;

    /// The picture's own rectangle in art pixels, with the pivot at the origin.
    Rect Bounds() const { return {-(size * pivot), size - size * pivot}; }

    bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }

    /// The picture redrawn for an effect, made once. That of Outline is only the rim's shape, and is larger.
    const Sprite& Variant(SpriteEffect effect) const;

    std::string address;
    /// The address's file name without its extension.
    std::string name;
    /// In art pixels, which need not be texels.
    Vec2 size;
    /// In fractions of the size, from the bottom-left corner.
    Vec2 pivot{0.5F, 0.5F};
    /// The margins that do not stretch when the sprite is sliced, in art pixels.
    Insets border;
    Texture* page = nullptr;
    PixelRect texels;

private:
    struct Redrawn;
    mutable std::map<SpriteEffect, std::shared_ptr<Redrawn>> variants_;
};

}  // namespace bellhop
