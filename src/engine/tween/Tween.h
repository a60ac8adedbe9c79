#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/math/Ease.h"

namespace bellhop {

struct TweenState;

/// A handle to a running change; Tweens starts them. It is harmless when empty and after the tween has ended.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Runs `count` times in all, every other time backwards with `yoyo`.
    Tween SetLoops(int count, bool yoyo = false) const;
    /// Adds something to do at the end.
    Tween OnComplete(Action action) const;

    bool Active() const;
    void Pause() const;
    void Resume() const;
    /// Stops where it is, without the completion callbacks.
    void Kill() const;
    /// Jumps to the end and runs the completion callbacks.
    void Complete() const;

    bool operator==(const Tween&) const = default;

private:
    friend class Tweens;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    std::shared_ptr<TweenState> state_;
};

}  // namespace bellhop
