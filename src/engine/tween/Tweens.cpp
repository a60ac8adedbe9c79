/*
 * Starts tweens on nodes and values, and advances them on every Update. A starter wraps its work
 * in a callback and goes through Start, which puts the state into running_ and returns a handle to
 * that same state, so easing, delay and loops can still be set afterwards. Sequence takes its
 * steps out of the list, and from then on only the sequence's state advances them. Update removes
 * entries after its walk, because callbacks may add or empty some while it runs.
 */
#include "engine/tween/Tweens.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenState.h"

namespace bellhop {
namespace {

/// A curve through the points, as short straight pieces.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
    constexpr int kSamples = 10;
    std::vector<Vec2> curve{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[i + 1];
        // Each section is a cubic Bézier curve whose inner control points follow the line between
        // the neighbouring points. For (0,0), (6,0), (12,6) the first section arrives by way of
        // (4,-1) and the second leaves towards (8,1), on one line through (6,0), so there is no
        // kink. At the ends the missing neighbour is replaced by the end point itself.
        const Vec2 leaving = from + (to - points[i > 0 ? i - 1 : 0]) / 6;
        const Vec2 arriving = to - (points[std::min(i + 2, points.size() - 1)] - from) / 6;
        // Sample 0 is skipped, as it is the last point of the section before. Three points
        // therefore give 1 + 2 * 10 = 21.
        for (int sample = 1; sample <= kSamples; ++sample) {
            const float t = static_cast<float>(sample) / kSamples;
            const Vec2 middle = Lerp(leaving, arriving, t);
            curve.push_back(Lerp(Lerp(Lerp(from, leaving, t), middle, t), Lerp(middle, Lerp(arriving, to, t), t), t));
        }
    }
    return curve;
}

// Walks the line by length, not by point count, which keeps the speed even. On (0,0), (3,0), (3,4)
// a fraction of 0.5 is 3.5 of 7: the first piece uses up 3, and the result is (3,0.5). From 1
// upwards it is exactly the last point, whatever the sums round to. The line must have at least
// one point.
Vec2 PointAlong(const std::vector<Vec2>& line, float fraction) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        length += Distance(line[i - 1], line[i]);
    }
    float left = length * fraction;
    for (std::size_t i = 1; i < line.size() && fraction < 1; ++i) {
        const float piece = Distance(line[i - 1], line[i]);
        if (left < piece) {
            return MoveTowards(line[i - 1], line[i], left);
        }
        left -= piece;
    }
    return line.back();
}

Vec2 WithAxis(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

// Only adds to the end of running_, so it may be called from a callback during Update. The target
// is what KillAllOn looks for; sequences and plain values have none.
Tween Tweens::Start(const Tracked* target, float seconds, Callback<float> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->duration = seconds;
    state->apply = std::move(apply);
    Get().running_.push_back(state);
    return Tween(std::move(state));
}

// The start value is kept from the first call of the callback, after any delay or earlier steps.
// get() still runs on every call, so it must have no side effects. At 1 the setter receives `to`
// itself, free of rounding.
template <class Getter, class Setter, class T>
Tween Tweens::Animate(Node& node, Getter get, Setter set, T to, float seconds) {
    return Start(&node, seconds, {&node, [get, set, to, from = std::optional<T>()](float t) mutable {
                                      from = from.value_or(get());
                                      set(t == 1 ? to : Lerp(*from, to, t));
                                  }});
}

Tween Tweens::Value(float from, float to, float seconds, Callback<float> setter) {
    const Tween tween = Start(nullptr, seconds, nullptr);
    // The callback needs the state, so it is set after Start. It holds a plain pointer, since a
    // shared one would make the state own itself and never be freed.
    tween.state_->apply = {kUnowned, [from, to, setter, state = tween.state_.get()](float t) {
                               if (!setter) {
                                   state->Kill();
                               }
                               setter(t == 1 ? to : Lerp(from, to, t));
                           }};
    return tween;
}

Tween Tweens::Move(Node& node, Vec2 position, float seconds) {
    return Animate(
        node, [&node] { return node.Position(); }, [&node](Vec2 p) { node.SetPosition(p); }, position, seconds);
}

Tween Tweens::MoveLocal(Node& node, Vec2 localPosition, float seconds) {
    return Animate(
        node, [&node] { return node.LocalPosition(); }, [&node](Vec2 p) { node.SetLocalPosition(p); }, localPosition,
        seconds);
}

Tween Tweens::MoveAnchored(Node& node, Vec2 anchoredPosition, float seconds) {
    // The lambdas refer into the node, so their callback has to be tied to the node, as Animate
    // does.
    Vec2& value = node.placement.anchoredPosition;
    return Animate(
        node, [&value] { return value; }, [&value](Vec2 p) { value = p; }, anchoredPosition, seconds);
}

// The position is read again at each step, so one tween on x and another on y can run side by
// side.
Tween Tweens::MoveAxis(Node& node, int axis, float coordinate, float seconds) {
    return Animate(
        node, [&node, axis] { return node.Position()[axis]; },
        [&node, axis](float value) { node.SetPosition(WithAxis(node.Position(), axis, value)); }, coordinate, seconds);
}

Tween Tweens::MoveLocalAxis(Node& node, int axis, float coordinate, float seconds) {
    return Animate(
        node, [&node, axis] { return node.LocalPosition()[axis]; },
        [&node, axis](float value) { node.SetLocalPosition(WithAxis(node.LocalPosition(), axis, value)); }, coordinate,
        seconds);
}

Tween Tweens::Scale(Node& node, Vec2 scale, float seconds) {
    return Animate(
        node, [&node] { return node.Scale(); }, [&node](Vec2 s) { node.SetScale(s); }, scale, seconds);
}

Tween Tweens::Rotate(Node& node, float degrees, float seconds) {
    float& value = node.placement.rotation;
    return Animate(
        node, [&value] { return value; }, [&value](float d) { value = d; }, degrees, seconds);
}

Tween Tweens::Fade(Node& node, float opacity, float seconds) {
    return Animate(
        node, [&node] { return node.opacity; }, [&node](float o) { node.opacity = o; }, opacity, seconds);
}

Tween Tweens::Path(Node& node, std::vector<Vec2> points, float seconds, PathKind kind) {
    return Start(&node, seconds, {&node, [&node, points = std::move(points), kind, begun = false](float t) mutable {
                                      if (!std::exchange(begun, true)) {
                                          // Done at the first step, when the node has reached its
                                          // real starting place. The inserted point also means
                                          // that the line is not empty even if no points were
                                          // given.
                                          points.insert(points.begin(), node.Position());
                                          points = kind == PathKind::Smooth ? Smoothed(points) : points;
                                      }
                                      node.SetPosition(PointAlong(points, t));
                                  }});
}

Tween Tweens::Wait(const Tracked& owner, float seconds) {
    // The callback does nothing but must exist: Advance kills a tween that has neither a callback
    // nor steps.
    return Start(&owner, seconds, {&owner, [] {}});
}

// Steps that are no longer active are left out. If none remain, the sequence has no steps either
// and is killed at the next Update. Its duration of 0 is not used while it has steps.
Tween Tweens::Sequence(const std::vector<Tween>& steps) {
    Tween sequence = Start(nullptr, 0, nullptr);
    for (const Tween& step : steps) {
        if (step.Active()) {
            // Emptied rather than erased, as Update may be walking the list.
            std::ranges::replace(Get().running_, step.state_, std::shared_ptr<TweenState>());
            sequence.state_->steps.push_back(step.state_);
        }
    }
    return sequence;
}

// A sequence has no target of its own, so its direct steps are checked too; one step on the node
// ends the whole sequence.
void Tweens::KillAllOn(const Node& node) {
    const auto onNode = [&node](const std::shared_ptr<TweenState>& state) { return state->target == &node; };
    for (const auto& state : Get().running_) {
        if (state && (onNode(state) || std::ranges::any_of(state->steps, onNode))) {
            state->Kill();
        }
    }
}

void Tweens::KillAll() {
    for (const auto& state : Get().running_) {
        // An entry may have been emptied by Sequence; the handle made here ignores a null state.
        Tween(state).Kill();
    }
}

void Tweens::PauseAll() {
    for (const auto& state : Get().running_) {
        // Pausing a sequence is enough to hold its steps, as they get time only through it.
        Tween(state).Pause();
    }
}

void Tweens::ResumeAll() {
    for (const auto& state : Get().running_) {
        Tween(state).Resume();
    }
}

void Tweens::Update() {
    // A tween started by a callback first moves in the next frame.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        // A copy, because a callback may start tweens and so move the vector's contents, or empty
        // this very entry.
        if (const std::shared_ptr<TweenState> state = running_[i]) {
            state->Advance(Time::Delta());
        }
    }
    std::erase_if(running_, [](const std::shared_ptr<TweenState>& state) { return !state || state->ended; });
}

}  // namespace bellhop
