#pragma once

#include <map>
#include <vector>

#include "engine/tween/Tweens.h"
#include "framework/core/Singleton.h"

namespace bellhop {

/// Starts tweens and remembers the latest one of each node, so that with `killCur` a new one replaces it.
class DTContorl : public Singleton<DTContorl> {
public:
    static Tween Move(Node& node, Vec2 end, float duration, Action done = {}, bool killCur = true,
                      Ease ease = Ease::OutQuad);
    static Tween MoveLocal(Node& node, Vec2 end, float duration, Action done = {}, bool killCur = true,
                           Ease ease = Ease::OutQuad);
    static Tween Scale(Node& node, Vec2 end, float duration, Action done = {}, bool killCur = true,
                       Ease ease = Ease::OutQuad);
    static Tween MoveX(Node& node, float end, float duration, Action done = {}, bool killCur = true);
    static Tween MoveY(Node& node, float end, float duration, Action done = {}, bool killCur = true);
    static Tween MoveLocalX(Node& node, float end, float duration, Action done = {}, bool killCur = true);
    static Tween MoveLocalY(Node& node, float end, float duration, Action done = {}, bool killCur = true);
    static Tween MovePath(Node& node, std::vector<Vec2> points, float duration, Action done = {},
                          Tweens::PathKind kind = Tweens::PathKind::Smooth, bool killCur = true);

    /// Value tweens belong to no node and are not remembered.
    static Tween DoToValue(float start, float end, float duration, Callback<float> changeBack, Action endback = {});
    static Tween DoToValue(int start, int end, float duration, const Callback<int>& changeBack, Action endback = {});

    /// The node's remembered tween; an empty handle when it has none.
    static Tween GetTweener(const Node& node);
    static void CacheTweener(const Node& node, Tween tween);
    static void KillTweener(const Node& node) { GetTweener(node).Kill(); }

    static void PlayAll() { Tweens::ResumeAll(); }
    static void PauseAll() { Tweens::PauseAll(); }
    static void KillAll() { Tweens::KillAll(); }

private:
    static Tween AddComplate(const Node& node, const Tween& tween, Action done, bool killCur);

    std::map<const Node*, Tween> tweeners_;
};

}  // namespace bellhop
