/*
 * Starts tweens on nodes and on plain values. Each node tween passes through AddComplate, which
 * may stop the node's remembered tween, then stores the new one and attaches the completion
 * callback. A node has a single slot for all kinds of tween, so a Scale started with `killCur`
 * during a Move ends that Move. Value tweens bypass the slot.
 */
#include "framework/presentation/DTContorl.h"

#include <cmath>

namespace bellhop {

Tween DTContorl::Move(Node& node, Vec2 end, float duration, Action done, bool killCur, Ease ease) {
    return AddComplate(node, Tweens::Move(node, end, duration).SetEase(ease), std::move(done), killCur);
}

Tween DTContorl::MoveLocal(Node& node, Vec2 end, float duration, Action done, bool killCur, Ease ease) {
    return AddComplate(node, Tweens::MoveLocal(node, end, duration).SetEase(ease), std::move(done), killCur);
}

Tween DTContorl::Scale(Node& node, Vec2 end, float duration, Action done, bool killCur, Ease ease) {
    return AddComplate(node, Tweens::Scale(node, end, duration).SetEase(ease), std::move(done), killCur);
}

// The axis index handed to the tween library is 0 for x and 1 for y, here and in the three methods
// below.
Tween DTContorl::MoveX(Node& node, float end, float duration, Action done, bool killCur) {
    return AddComplate(node, Tweens::MoveAxis(node, 0, end, duration), std::move(done), killCur);
}

Tween DTContorl::MoveY(Node& node, float end, float duration, Action done, bool killCur) {
    return AddComplate(node, Tweens::MoveAxis(node, 1, end, duration), std::move(done), killCur);
}

Tween DTContorl::MoveLocalX(Node& node, float end, float duration, Action done, bool killCur) {
    return AddComplate(node, Tweens::MoveLocalAxis(node, 0, end, duration), std::move(done), killCur);
}

Tween DTContorl::MoveLocalY(Node& node, float end, float duration, Action done, bool killCur) {
    return AddComplate(node, Tweens::MoveLocalAxis(node, 1, end, duration), std::move(done), killCur);
}

Tween DTContorl::MovePath(Node& node, std::vector<Vec2> points, float duration, Action done, Tweens::PathKind kind,
                          bool killCur) {
    return AddComplate(node, Tweens::Path(node, std::move(points), duration, kind), std::move(done), killCur);
}

Tween DTContorl::DoToValue(float start, float end, float duration, Callback<float> changeBack, Action endback) {
    return Tweens::Value(start, end, duration, std::move(changeBack)).OnComplete(std::move(endback));
}

Tween DTContorl::DoToValue(int start, int end, float duration, const Callback<int>& changeBack, Action endback) {
    // Rounding to the nearest integer matters because a bare cast cuts the fraction off: 2.9 would
    // be reported as 2 instead of 3. `changeBack` is captured by copy, since the tween goes on
    // calling the lambda after this function has returned.
    const auto round = [changeBack](float value) { changeBack(static_cast<int>(std::lround(value))); };
    return DoToValue(static_cast<float>(start), static_cast<float>(end), duration, {kUnowned, round},
                     std::move(endback));
}

Tween DTContorl::GetTweener(const Node& node) {
    const auto& tweeners = Instance().tweeners_;
    const auto found = tweeners.find(&node);
    // An ended tween can stay in the map until the next CacheTweener, so being found is not
    // enough.
    return found != tweeners.end() && found->second.Active() ? found->second : Tween();
}

void DTContorl::CacheTweener(const Node& node, Tween tween) {
    auto& tweeners = Instance().tweeners_;
    // Sweeps out the ended tweens of all nodes, not just this one, which keeps the map from
    // growing with nodes that came and went.
    std::erase_if(tweeners, [](const auto& entry) { return !entry.second.Active(); });
    tweeners[&node] = std::move(tween);
}

Tween DTContorl::AddComplate(const Node& node, const Tween& tween, Action done, bool killCur) {
    // Must precede CacheTweener: KillTweener goes by the remembered tween and would otherwise stop
    // the new one. Without `killCur` the older tween runs on but loses its slot, so a later
    // KillTweener no longer reaches it.
    if (killCur) {
        KillTweener(node);
    }
    CacheTweener(node, tween);
    return tween.OnComplete(std::move(done));
}

}  // namespace bellhop
