#pragma once

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// The screen in screen points, from (0, 0) at its bottom left, whatever the size of the window.
inline constexpr Vec2 kScreenSize{1920, 1080};

/// Art pixels in one world unit.
inline constexpr float kPixelsPerUnit = 100;

/// Makes its node, a child of the scene's root, a layer of UI that covers the screen and has its origin at the centre.
class Canvas : public Component {
public:
    /// The live canvases, from back to front.
    static std::vector<Canvas*> All();

    static constexpr Vec2 ToScreen(Vec2 canvasPoint) { return canvasPoint + kScreenSize / 2; }
    static constexpr Vec2 FromScreen(Vec2 screenPoint) { return screenPoint - kScreenSize / 2; }

    void Read(const Element& fields) override;

    int order = 0;

protected:
    void OnCreate() override;
};

/// Cuts drawing and touches, on its node and below it, to the node's rectangle.
class RectMask : public Component {};

}  // namespace bellhop
