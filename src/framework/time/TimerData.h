#pragma once

#include <memory>

#include "engine/core/Callback.h"

namespace bellhop {

enum class TimerType { Once, Loop };

/// A handle to a timer of TimerMgr. Copies share the timer, dropping the handle does not cancel it, and every
/// operation is harmless on an empty handle or a finished timer.
class TimerData {
public:
    /// The `repeat` of a loop that goes on until it is cancelled.
    static constexpr int kEndless = -1;

    TimerData() = default;

    /// True until the timer has finished, was cancelled or lost its owner; a paused timer is still active.
    bool Active() const;

    /// Ends the timer and runs its callback now.
    void Complate();

    /// Ends the timer without running its callback.
    void Reset();

    void Pause();
    void Resume();
    bool IsPause() const;

    /// Seconds until the next firing.
    float Delay() const;
    void SetDelay(float seconds);

    /// A loop's period, from its next firing on.
    void SetLoopDelay(float seconds);

    /// A loop's firings still to come.
    int Repeat() const;
    void SetRepeat(int repeat);

private:
    friend class TimerMgr;

    struct State {
        TimerType type = TimerType::Once;
        Action callback;
        float delay = 0;
        float loopDelay = 0;
        int repeat = 0;
        bool pause = false;
    };

    explicit TimerData(State state);

    /// Counts down and fires at most once.
    void Excute(float delta);
    void FireLoop();

    std::shared_ptr<State> state_;
};

}  // namespace bellhop
