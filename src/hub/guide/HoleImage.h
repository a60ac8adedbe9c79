#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Graphic.h"

namespace bellhop {

class Node;

/// The shape of a hole. `DoubleCircel` keeps the shape of the hole before it.
enum class HoleType { Circel, DoubleCircel, Rect };

/// Darkens its node's rectangle except for a hole over a child, and takes every tap that lands on it.
class HoleImage : public Graphic, public PressHandler {
public:
    void Read(const Element& fields) override;
    void Draw(const DrawContext& context) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Opens a hole that closes in on the target and then follows it. Taps are ignored until it has settled.
    void SetSingleTargetHole(Node& target, HoleType holeType);

    /// Closes the hole at once and forgets the callbacks.
    void ResetHole();

    void SetClickScreen(Action callback) { screenBack_ = std::move(callback); }
    /// The callback gets the screen point of a tap that has passed through the hole.
    void SetClickHoleBack(Callback<Vec2> callback) { holeBack_ = std::move(callback); }

    void UpdateFillAmount(float fill);

    /// Taps in the hole reach what lies beneath it.
    bool isPassEvent = false;

private:
    enum class Phase { Settled, Shrinking, Filling };

    void Update() override;
    void PassEvent(Vec2 screenPoint);

    /// How many times the target's size the hole starts at.
    float scaleRange_ = 1.4F;
    /// Seconds that a phase takes.
    float time_ = 0.5F;

    Weak<Node> target_;
    HoleType curHoleType_ = HoleType::Circel;
    bool round_ = true;
    Phase phase_ = Phase::Settled;
    /// The phase's progress, from 0 to 1.
    float timer_ = 0;
    Action screenBack_;
    Callback<Vec2> holeBack_;
};

}  // namespace bellhop
