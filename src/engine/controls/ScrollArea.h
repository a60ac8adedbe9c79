#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// Lets the finger or the wheel move a content node along one axis inside its parent, the viewport. The content
/// glides on after a fling and springs back from beyond its ends. A RectMask on the viewport clips it.
class ScrollArea : public Component, public DragHandler {
public:
    void Read(const Element& fields) override;

    Node& Content() const { return *content_; }
    Node& Viewport() const;
    bool Horizontal() const { return axis_ == 0; }

    /// How far the content is scrolled from its start, the top or the left, and how far it can be.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there and stops any glide.
    void SetOffset(float offset);
    void StopMovement() { velocity_ = 0; }

    bool TakesDrags() const override { return draggable; }
    void OnGrab() override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// Raised once in each frame in which the content has moved, whoever moved it.
    Signal<> onValueChanged;
    /// Raised when a finger comes down on the area or the wheel turns over it.
    Signal<> onGrab;
    bool draggable = true;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Glide(float delta);
    void MoveTo(float offset);
    float Overshoot(float offset) const;
    /// The finger's place along the axis, growing in the direction that scrolls onwards.
    float Along(Vec2 screenPoint) const;

    Node* content_ = nullptr;
    int axis_ = 1;
    bool dragging_ = false;
    float dragOrigin_ = 0;
    float velocity_ = 0;
    float lastOffset_ = 0;
};

}  // namespace bellhop
