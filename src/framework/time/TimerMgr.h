#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"
#include "framework/time/TimerData.h"

namespace bellhop {

/// Runs all game-logic timing. Timers made `byScale`, and the per-frame callbacks, stand still while the service is
/// paused with the level; the other timers never do. Whatever belongs to an owner that is gone is dropped. Both lists
/// count the frame's real length, however long, and a timer fires at most once a frame.
class TimerMgr : public Singleton<TimerMgr> {
public:
    /// Fires once, in the first frame in which the delay has run out; never inside this call.
    TimerData AddTimer(float delay, Action callback, bool byScale = true);

    /// Fires every `delay` seconds, `repeat` times. `firstdo` adds one more call, inside this one.
    TimerData AddLoopTimer(float delay, Action callback, bool firstdo = false, int repeat = TimerData::kEndless,
                           bool byScale = true);

    /// Ends a timer; with `complate` its callback runs now.
    void Reset(TimerData timer, bool complate = false);

    /// Per-frame callbacks run after the timers, the newest first.
    void AddUpdate(Action action);
    void RemoveUpdate(const Action& action);

    void Pause() { pause_ = true; }
    void Resume() { pause_ = false; }
    bool IsPause() const { return pause_; }

    void Update() override;

private:
    TimerData Start(TimerData::State state, bool byScale);
    void RunTimers(std::vector<TimerData>& timers, bool pausable);
    void RunUpdates();

    std::vector<TimerData> scaleTimerList_;
    std::vector<TimerData> timerList_;
    std::vector<Action> updateBacks_;
    bool pause_ = false;
};

}  // namespace bellhop
