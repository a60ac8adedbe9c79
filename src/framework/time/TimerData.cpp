/*
 * Counts down one timer whose state is shared by the copies of its handle. Excute lowers the delay
 * by the frame's length and, when the timer is due, completes a one-off or lets FireLoop fire and
 * reload a loop. An empty callback is what marks a timer as ended.
 */
#include "framework/time/TimerData.h"

namespace bellhop {

TimerData::TimerData(State state) : state_(std::make_shared<State>(std::move(state))) {}

bool TimerData::Active() const {
    return state_ && state_->callback;
}

void TimerData::Complate() {
    if (state_) {
        state_->callback.CallOnce();
    }
}

void TimerData::Reset() {
    if (state_) {
        state_->callback = nullptr;
    }
}

void TimerData::Pause() {
    if (state_) {
        state_->pause = true;
    }
}

void TimerData::Resume() {
    if (state_) {
        state_->pause = false;
    }
}

bool TimerData::IsPause() const {
    return state_ && state_->pause;
}

float TimerData::Delay() const {
    return state_ ? state_->delay : 0;
}

void TimerData::SetDelay(float seconds) {
    if (state_) {
        state_->delay = seconds;
    }
}

void TimerData::SetLoopDelay(float seconds) {
    if (state_) {
        state_->loopDelay = seconds;
    }
}

int TimerData::Repeat() const {
    return state_ ? state_->repeat : 0;
}

void TimerData::SetRepeat(int repeat) {
    if (state_) {
        state_->repeat = repeat;
    }
}

void TimerData::Excute(float delta) {
    if (!Active() || state_->pause) {
        return;
    }
    state_->delay -= delta;
    const bool due = state_->delay <= 0;
    // A loop whose repeat was set to 0 from outside completes at the next Excute, due or not.
    if (state_->type == TimerType::Once ? due : state_->repeat == 0) {
        Complate();
    } else if (due && state_->repeat >= kEndless) {
        FireLoop();
    }
}

void TimerData::FireLoop() {
    // The callback runs before the reload, so a SetDelay made inside it is overwritten, while a
    // SetLoopDelay takes effect at once.
    state_->callback();
    // The frame's overshoot is dropped: a missed firing is never made up.
    state_->delay = state_->loopDelay;
    // An endless loop leaves here, so its -1 is never counted down.
    if (state_->repeat <= 0) {
        return;
    }
    --state_->repeat;
    if (state_->repeat == 0) {
        Reset();
    }
}

}  // namespace bellhop
