#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace bellhop {

class Node;

/// Starts and runs tweens. One reads its start value when it begins to move, and ends silently when its node, or the
/// owner of its setter, is gone.
class Tweens : public Service<Tweens> {
public:
    enum class PathKind { Straight, Smooth };

    static Tween Value(float from, float to, float seconds, Callback<float> setter);
    static Tween Move(Node& node, Vec2 position, float seconds);
    static Tween MoveLocal(Node& node, Vec2 localPosition, float seconds);
    static Tween MoveAnchored(Node& node, Vec2 anchoredPosition, float seconds);
    /// Moves along one axis only (0 is x, 1 is y), and leaves the other to whoever else moves the node.
    static Tween MoveAxis(Node& node, int axis, float coordinate, float seconds);
    static Tween MoveLocalAxis(Node& node, int axis, float coordinate, float seconds);
    static Tween Scale(Node& node, Vec2 scale, float seconds);
    static Tween Rotate(Node& node, float degrees, float seconds);
    /// Changes the opacity of the node and all below it.
    static Tween Fade(Node& node, float opacity, float seconds);
    /// Moves from where the node is through the world points, at an even speed before easing.
    static Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathKind kind = PathKind::Smooth);
    /// Does nothing for a while; for sequences.
    static Tween Wait(const Tracked& owner, float seconds);

    /// Runs freshly started tweens one after another, as one. It ends silently when one of them does.
    static Tween Sequence(const std::vector<Tween>& steps);

    /// Kills the tweens that were started on the node.
    static void KillAllOn(const Node& node);
    static void KillAll();
    static void PauseAll();
    static void ResumeAll();

    void Update();

private:
    template <class Getter, class Setter, class T>
    static Tween Animate(Node& node, Getter get, Setter set, T to, float seconds);
    static Tween Start(const Tracked* target, float seconds, Callback<float> apply);

    std::vector<std::shared_ptr<TweenState>> running_;
};

}  // namespace bellhop
