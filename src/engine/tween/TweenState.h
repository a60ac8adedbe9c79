#pragma once

#include <deque>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/math/Ease.h"

namespace bellhop {

/// What a Tween handle points to: one change, or a sequence of them.
struct TweenState {
    /// Lets time pass; answers how much of it was left over at the end.
    float Advance(float seconds);
    void Complete();
    void Kill();

    /// Takes the eased progress. A sequence has steps instead.
    Callback<float> apply;
    std::deque<std::shared_ptr<TweenState>> steps;
    Signal<> onComplete;
    /// Only ever compared.
    const Tracked* target = nullptr;
    Ease ease = Ease::OutQuad;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    int loops = 1;
    bool yoyo = false;
    bool paused = false;
    bool ended = false;
    bool completed = false;

private:
    float AdvanceSteps(float seconds);
    void Finish();
};

}  // namespace bellhop
