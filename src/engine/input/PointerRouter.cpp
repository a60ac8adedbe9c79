/*
 * Finds the UI nodes under a screen point and turns the frame's touch and wheel events into calls
 * on their handlers. Update reads what Input::BeginFrame has prepared. Press picks one node for
 * presses and one for drags, and Move and Release go on serving these two wherever the finger
 * goes. Once a drag begins, the press node is let go, so the same touch cannot click it.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"

namespace bellhop {
namespace {

bool Takes(const PressHandler& handler) {
    return handler.TakesPresses();
}

bool Takes(const DragHandler& handler) {
    return handler.TakesDrags();
}

template <class Handler>
std::vector<Handler*> HandlersOn(const Node& node) {
    std::vector<Handler*> handlers;
    for (const auto& component : node.Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->Live() && Takes(*handler)) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

// One node that is not interactable switches off everything below it. Null is the end of the climb
// past the root and counts as interactable.
bool Interactable(const Node* node) {
    return !node || (node->interactable && Interactable(node->Parent()));
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && HandlersOn<Handler>(*node).empty()) {
        node = node->Parent();
    }
    // The check comes after the search, so a disabled button inside an enabled one swallows the
    // press instead of passing it to the outer one.
    return Interactable(node) ? node : nullptr;
}

// The handlers and the interactable state are looked up afresh for each call, so one that was
// switched off since the press is skipped. Null is allowed and delivers nothing.
template <class Handler, class... Params, class... Values>
void Deliver(const Node* node, void (Handler::*method)(Params...), const Values&... values) {
    if (node && Interactable(node)) {
        for (Handler* handler : HandlersOn<Handler>(*node)) {
            (handler->*method)(values...);
        }
    }
}

bool StopsTouches(const Node& node) {
    return std::ranges::any_of(node.Graphics(), [](const Graphic* g) { return g->touchable && g->Live(); }) ||
           !HandlersOn<PressHandler>(node).empty() || !HandlersOn<DragHandler>(node).empty();
}

/// Appends, back to front, the nodes at or below `node` that stop a touch at `point` in its parent's coordinates.
void CollectHits(Node& node, Vec2 point, std::vector<Node*>& hits) {
    const Affine transform = node.LocalTransform();
    // A transform scaled to zero has no inverse, and the hit test below would take every point to
    // the local origin.
    if (!node.Active() || transform.Determinant() == 0) {
        return;
    }
    const Vec2 local = transform.Inverse().Apply(point);
    const bool inside = node.LocalRect().Contains(local);
    // Outside its rectangle a live mask hides the whole subtree from touches. Without a mask the
    // search goes on, since children may stick out of their parent.
    if (const RectMask* mask = inside ? nullptr : node.Get<RectMask>(); mask && mask->Live()) {
        return;
    }
    if (inside && StopsTouches(node)) {
        // Parents are added before their children and earlier siblings before later ones, which
        // gives the back to front order that HitTest reverses.
        hits.push_back(&node);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        CollectHits(node.Child(i), local, hits);
    }
}

Node* FrontHit(Vec2 screenPoint) {
    const std::vector<Node*> hits = PointerRouter::HitTest(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace

std::vector<Node*> PointerRouter::HitTest(Vec2 screenPoint) {
    std::vector<Node*> hits;
    for (const Canvas* canvas : Canvas::All()) {
        CollectHits(canvas->node(), Canvas::FromScreen(screenPoint), hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

Node* PointerRouter::PressTarget(Node* hit) {
    return NearestWith<PressHandler>(hit);
}

// Works without the state of a real touch, so a press in progress stays as it is. The order of up
// before click matches Release.
bool PointerRouter::DeliverTap(Node& hit, Vec2 screenPoint) {
    const Node* target = PressTarget(&hit);
    const PointerEvent event{screenPoint, screenPoint};
    Deliver(target, &PressHandler::OnPointerDown, event);
    Deliver(target, &PressHandler::OnPointerUp, event);
    Deliver(target, &PressHandler::OnPointerClick, event);
    return target != nullptr;
}

void PointerRouter::Update() {
    const Input& input = Input::Get();
    for (const InputEvent& event : input.Events()) {
        if (event.type == InputEvent::Type::Wheel) {
            Deliver(NearestWith<DragHandler>(FrontHit(event.position)), &DragHandler::OnWheel, event.wheel);
        }
    }
    const std::optional<Touch> touch = input.CurrentTouch();
    if (!touch) {
        // Input keeps the touch through the frame of its release, so the flag still holds in that
        // frame and falls in the next.
        onUi_ = false;
    } else if (touch->phase == TouchPhase::Began) {
        Press(touch->position);
    } else if (touch->phase == TouchPhase::Ended) {
        // A release may lie far from the last known position, so it is first treated as a move.
        // Pressed at (0, 0) and lifted at (12, 0), a touch on a drag handler passes the threshold
        // of 10 here and ends as a drag, not a click.
        Move(touch->position);
        Release(touch->position);
    } else {
        Move(touch->position);
    }
}

void PointerRouter::Press(Vec2 position) {
    Node* hit = FrontHit(position);
    onUi_ = hit != nullptr;
    pressPosition_ = position;
    dragging_ = false;
    pressed_ = PressTarget(hit);
    grabbed_ = NearestWith<DragHandler>(hit);
    Deliver(grabbed_, &DragHandler::OnGrab);
    Deliver(pressed_, &PressHandler::OnPointerDown, PointerEvent{position, position});
}

void PointerRouter::Move(Vec2 position) {
    const PointerEvent event{position, pressPosition_};
    if (!dragging_ && grabbed_ && Distance(position, pressPosition_) >= kDragThreshold) {
        dragging_ = true;
        // Emptying pressed_ is what keeps Release from sending a second up or a click after the
        // drag.
        Deliver(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event);
        Deliver(grabbed_, &DragHandler::OnDragBegin, event);
    }
    if (dragging_) {
        Deliver(grabbed_, &DragHandler::OnDrag, event);
    }
}

void PointerRouter::Release(Vec2 position) {
    const PointerEvent event{position, pressPosition_};
    if (std::exchange(dragging_, false)) {
        Deliver(grabbed_, &DragHandler::OnDragEnd, event);
    }
    const Node* pressed = std::exchange(pressed_, nullptr);
    // Press targets are compared, not the nodes hit, so sliding from a button's label to its
    // picture still clicks. This is settled before OnPointerUp, whose handlers may change what
    // lies under the finger.
    const bool clicked = pressed && pressed == PressTarget(FrontHit(position));
    Deliver(pressed, &PressHandler::OnPointerUp, event);
    if (clicked) {
        Deliver(pressed, &PressHandler::OnPointerClick, event);
    }
    grabbed_ = nullptr;
}

}  // namespace bellhop
