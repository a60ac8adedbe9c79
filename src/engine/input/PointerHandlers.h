#pragma once

#include "engine/math/Vec2.h"

namespace bellhop {

/// A touch as a UI component sees it, in screen points.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
};

/// A component that is told of presses within its node's rectangle, and of those that stop at a node below it.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    /// While false, touches pass this component by.
    virtual bool TakesPresses() const { return true; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The press has ended, wherever the finger is, or it has turned into a drag of something else.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The finger was lifted over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A component that is told of drags and of the wheel within its node's rectangle, also over buttons below it.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual bool TakesDrags() const { return true; }

    /// A finger has come down that may or may not go on to drag.
    virtual void OnGrab() {}
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace bellhop
