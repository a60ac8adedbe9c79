#include "engine/controls/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace bellhop {
namespace {

/// Rates of exponential decay, per second.
constexpr float kGlideFriction = 3;
constexpr float kEdgeFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;

constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5F;
/// The share of a drag beyond an end that the content follows.
constexpr float kStretch = 0.35F;
constexpr float kWheelSpeed = 550;

}  // namespace

void ScrollArea::Read(const Element& fields) {
    content_ = ReadNode(fields, "content");
    if (!content_) {
        fields.Fail("needs the attribute \"content\"");
    }
    fields.Read("direction", axis_, {{"horizontal", 0}, {"vertical", 1}});
    fields.Read("draggable", draggable);
}

Node& ScrollArea::Viewport() const {
    return *content_->Parent();
}

float ScrollArea::Offset() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = content_->LocalTransform().Apply(content_->LocalRect());
    return Horizontal() ? view.min.x - content.min.x : content.max.y - view.max.y;
}

float ScrollArea::MaxOffset() const {
    return std::max(content_->Size()[axis_] - Viewport().Size()[axis_], 0.0F);
}

void ScrollArea::SetOffset(float offset) {
    StopMovement();
    MoveTo(offset);
}

void ScrollArea::MoveTo(float offset) {
    content_->placement.anchoredPosition[axis_] += (offset - Offset()) * (Horizontal() ? -1.0F : 1.0F);
}

float ScrollArea::Overshoot(float offset) const {
    // Content that is shorter than the view may also rest anywhere inside it, as a centred text does.
    const float slack = std::min(content_->Size()[axis_] - Viewport().Size()[axis_], 0.0F);
    const float rest = slack * (Horizontal() ? content_->placement.pivot.x : 1 - content_->placement.pivot.y);
    return offset - std::clamp(offset, rest, MaxOffset() + rest);
}

float ScrollArea::Along(Vec2 screenPoint) const {
    const Vec2 local = Viewport().ToLocal(Canvas::FromScreen(screenPoint));
    return Horizontal() ? -local.x : local.y;
}

void ScrollArea::OnGrab() {
    StopMovement();
    onGrab.Emit();
}

void ScrollArea::OnDragBegin(const PointerEvent& event) {
    dragging_ = true;
    dragOrigin_ = Along(event.pressPosition) - Offset();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    const float wanted = Along(event.position) - dragOrigin_;
    MoveTo(wanted - Overshoot(wanted) * (1 - kStretch));
}

void ScrollArea::OnDragEnd(const PointerEvent&) {
    dragging_ = false;
}

void ScrollArea::OnWheel(float notches) {
    onGrab.Emit();
    velocity_ -= notches * kWheelSpeed;
}

void ScrollArea::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollArea::LateUpdate() {
    const float delta = Time::Delta();
    dragging_ = dragging_ && draggable;
    if (!dragging_) {
        Glide(delta);
    } else if (delta > 0) {
        velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / delta, 1 - std::exp(-kVelocitySmoothing * delta));
    }
    if (const float offset = Offset(); offset != std::exchange(lastOffset_, offset)) {
        onValueChanged.Emit();
    }
}

void ScrollArea::Glide(float delta) {
    float offset = Offset() + velocity_ * delta;
    const float overshoot = Overshoot(offset);
    if (velocity_ == 0 && std::abs(overshoot) < 0.01F) {
        return;
    }
    velocity_ *= std::exp(-(overshoot == 0 ? kGlideFriction : kEdgeFriction) * delta);
    if (std::abs(velocity_) < kRestSpeed) {
        StopMovement();
    }
    offset -= std::abs(overshoot) < kRestDistance ? overshoot : overshoot * (1 - std::exp(-kSpringRate * delta));
    MoveTo(offset);
}

}  // namespace bellhop
