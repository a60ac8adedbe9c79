#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Weak.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"

namespace bellhop {

/// Hands the touch to the UI component under it.
class PointerRouter : public Service<PointerRouter> {
public:
    /// Screen points that a finger moves before it drags.
    static constexpr float kDragThreshold = 10;

    /// The UI nodes that stop a touch at that screen point, front first: those with a touchable graphic or a handler.
    static std::vector<Node*> HitTest(Vec2 screenPoint);

    /// The nearest node at or above `hit` that takes presses; null when there is none or it is not interactable.
    static Node* PressTarget(Node* hit);

    /// Presses, releases and clicks the press target of `hit` at once; false when it has none.
    static bool DeliverTap(Node& hit, Vec2 screenPoint);

    /// The current touch came down on the UI, so the world should leave it alone.
    bool TouchIsOnUi() const { return onUi_; }

    /// Routes the frame's input.
    void Update();

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);

    Weak<Node> pressed_;
    Weak<Node> grabbed_;
    Vec2 pressPosition_;
    bool dragging_ = false;
    bool onUi_ = false;
};

}  // namespace bellhop
