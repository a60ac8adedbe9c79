#pragma once

#include "engine/math/Color.h"

namespace bellhop {

class Element;

/// Grey drains the colours, Darken dims them, Solid leaves only the shape in the tint, Outline adds a coloured rim.
enum class SpriteEffect { None, Grey, Darken, Solid, Outline };

enum class BlendMode { Normal, Additive };

/// How a sprite covers a rectangle: stretched whole, stretched between its borders, or repeated.
enum class SpriteMode { Simple, Sliced, Tiled };

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// The side where a fill starts. A horizontal fill starts left unless told Right, a vertical one at the bottom unless
/// told Top.
enum class FillOrigin { Bottom, Right, Top, Left };

/// The part of a rectangle that is drawn, for bars and rings.
struct Fill {
    /// Reads the prefab fields fill, fillOrigin, fillAmount and clockwise.
    void Read(const Element& element);

    FillMethod method = FillMethod::None;
    FillOrigin origin = FillOrigin::Bottom;
    float amount = 1;
    bool clockwise = true;
};

/// How a sprite is painted.
struct Brush {
    Color color;
    SpriteEffect effect = SpriteEffect::None;
    BlendMode blend = BlendMode::Normal;
    SpriteMode mode = SpriteMode::Simple;
    Fill fill;
    Color outlineColor;
};

/// Read the prefab fields "type", "effect" and "blend", and answer whether they are there. Throw ContentError.
bool ReadSpriteMode(const Element& element, SpriteMode& mode);
bool ReadSpriteEffect(const Element& element, SpriteEffect& effect);
bool ReadBlendMode(const Element& element, BlendMode& blend);

/// What the Darken effect multiplies colours by.
inline constexpr Color kDarkenTint{0.5F, 0.5F, 0.5F, 1};

/// The colour as the Grey effect shows it.
constexpr Color Greyed(Color color) {
    const float luminance = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    return {luminance, luminance, luminance, color.a};
}

}  // namespace bellhop
