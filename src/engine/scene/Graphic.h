#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace bellhop {

class Painter;

/// What a graphic needs to know of its surroundings in order to draw.
struct DrawContext {
    Painter& painter;
    /// From the node's own coordinates to screen points.
    Affine toScreen;
    /// The product of the opacities of the node and all above it.
    float opacity = 1;
    /// Node units in one art pixel: 1 under a canvas, 0.01 in the world.
    float unitsPerPixel = 1;

    /// From art pixels about the node's pivot to screen points.
    Affine PixelsToScreen() const { return toScreen * Affine::Compose({}, 0, {unitsPerPixel, unitsPerPixel}); }
    Rect ToPixels(const Rect& local) const { return {local.min / unitsPerPixel, local.max / unitsPerPixel}; }
};

/// A component that draws. Under a canvas graphics are drawn in tree order, in the world by `order`.
class Graphic : public Component {
public:
    /// Reads "color", "order" and "touchable"; an override calls this first.
    void Read(const Element& fields) override;

    virtual void Draw(const DrawContext& context) = 0;

    /// The size that the graphic would like, for layouts.
    virtual Vec2 PreferredSize() { return {}; }

    Color color;
    int order = 0;
    /// Under a canvas: touches within the node's rectangle stop here.
    bool touchable = false;
};

}  // namespace bellhop
