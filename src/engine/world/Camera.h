#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// Looks at the world from its node's position, without perspective.
class Camera : public Component {
public:
    /// The first live camera of the scene, or null.
    static Camera* Main();

    void Read(const Element& fields) override;

    /// From world units to screen points.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 world) const { return View().Apply(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().Inverse().Apply(screen); }
    /// The part of the world that is in view.
    Rect VisibleRect() const;

    /// Half the height of the view in world units. At the default, an art pixel is a screen point.
    float orthographicSize = 5.4F;
    /// Shows where nothing is drawn.
    Color background = Color::Hex(0x000000);
};

}  // namespace bellhop
