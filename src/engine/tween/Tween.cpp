/*
 * Moves a change or a sequence through time, and lets handles steer it. Advance uses up the delay
 * first, then either hands the rest to the steps or applies the eased progress, and returns the
 * seconds it had no use for. A tween ends through Finish, which runs the callbacks once, or
 * through Kill, which drops them; `completed` tells the two apart.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenState.h"

namespace bellhop {

float TweenState::Advance(float seconds) {
    if (!apply && steps.empty()) {
        Kill();
    }
    if (ended || paused) {
        return 0;
    }
    const float waited = std::min(delay, seconds);
    delay -= waited;
    if (delay > 0) {
        return 0;
    }
    if (!steps.empty()) {
        return AdvanceSteps(seconds - waited);
    }

    elapsed += seconds - waited;
    const float total = duration * static_cast<float>(loops);
    // A duration of 0 has to end here, before the division below. With 0.5 seconds and 3 loops the
    // total is 1.5, so 1.6 elapsed leaves 0.1 for the next step of a sequence.
    if (duration <= 0 || (loops != Tween::kForever && elapsed >= total)) {
        Complete();
        return std::max(elapsed - total, 0.0F);
    }
    // With a duration of 0.5, 0.8 elapsed gives 1.6 laps: progress 0.6 in the second lap, which
    // yoyo turns into 0.4.
    const float laps = elapsed / duration;
    const float progress = laps - std::floor(laps);
    const bool backwards = yoyo && static_cast<int>(laps) % 2 == 1;
    apply(Eased(ease, backwards ? 1 - progress : progress));
    return 0;
}

float TweenState::AdvanceSteps(float seconds) {
    while (!ended && !steps.empty()) {
        // A copy, since a callback of the step may empty the deque.
        const std::shared_ptr<TweenState> step = steps.front();
        seconds = step->Advance(seconds);
        if (!step->ended) {
            return 0;
        }
        if (!step->completed) {
            Kill();
        } else if (!steps.empty()) {
            steps.pop_front();
        }
    }
    Finish();
    return seconds;
}

void TweenState::Complete() {
    for (const auto& step : std::exchange(steps, {})) {
        step->Complete();
    }
    if (!ended) {
        // An even number of yoyo loops ends back at the start.
        apply(yoyo && loops % 2 == 0 ? 0 : 1);
    }
    Finish();
}

void TweenState::Finish() {
    // `ended` is set before the callbacks run, so one that completes the tween again has no
    // effect.
    if (!std::exchange(ended, true)) {
        completed = true;
        std::exchange(onComplete, {}).Emit();
        apply = nullptr;
    }
}

void TweenState::Kill() {
    // `completed` stays false, which makes a sequence that runs this as a step kill itself too.
    ended = true;
    apply = nullptr;
    onComplete = {};
    for (const auto& step : std::exchange(steps, {})) {
        step->Kill();
    }
}

Tween Tween::SetEase(Ease ease) const {
    if (state_) {
        state_->ease = ease;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state_) {
        state_->delay = seconds;
    }
    return *this;
}

Tween Tween::SetLoops(int count, bool yoyo) const {
    if (state_) {
        state_->loops = count;
        state_->yoyo = yoyo;
    }
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (Active()) {
        state_->onComplete.Add(std::move(action));
    }
    return *this;
}

bool Tween::Active() const {
    return state_ && !state_->ended && (state_->apply || !state_->steps.empty());
}

void Tween::Pause() const {
    if (state_) {
        state_->paused = true;
    }
}

void Tween::Resume() const {
    if (state_) {
        state_->paused = false;
    }
}

void Tween::Kill() const {
    if (state_) {
        state_->Kill();
    }
}

void Tween::Complete() const {
    if (Active()) {
        // A completion callback may overwrite this handle.
        std::shared_ptr(state_)->Complete();
    }
}

}  // namespace bellhop
