#pragma once

#include "engine/core/Callback.h"
#include "framework/time/TimerData.h"

namespace bellhop {

/// The boot screen's progress, which fills in steps on the pausable timers whatever has really loaded.
class LoadingBar : public Tracked {
public:
    void Start();
    void Stop();

    /// From 0 to 1.
    float Fill() const;
    bool Full() const { return progress_ >= 1; }

    /// Runs in each frame in which the bar has moved.
    Action moved;

private:
    void Advance();
    void RaiseTarget();

    float progress_ = 0;
    float target_ = 0;
    TimerData stepTimer_;
};

}  // namespace bellhop
