#include "framework/time/TimerMgr.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace bellhop {

TimerData TimerMgr::AddTimer(float delay, Action callback, bool byScale) {
    return Start({.type = TimerType::Once, .callback = std::move(callback), .delay = delay}, byScale);
}

TimerData TimerMgr::AddLoopTimer(float delay, Action callback, bool firstdo, int repeat, bool byScale) {
    TimerData timer = Start(
        {.type = TimerType::Loop, .callback = callback, .delay = delay, .loopDelay = delay, .repeat = repeat}, byScale);
    if (firstdo) {
        callback();
    }
    return timer;
}

TimerData TimerMgr::Start(TimerData::State state, bool byScale) {
    const TimerData timer(std::move(state));
    (byScale ? scaleTimerList_ : timerList_).push_back(timer);
    return timer;
}

void TimerMgr::Reset(TimerData timer, bool complate) {
    if (complate) {
        timer.Complate();
    } else {
        timer.Reset();
    }
}

void TimerMgr::AddUpdate(Action action) {
    updateBacks_.push_back(std::move(action));
}

void TimerMgr::RemoveUpdate(const Action& action) {
    // The slot stays until the end of the next run, so that a run in progress keeps its place.
    if (const auto found = std::ranges::find(updateBacks_, action); found != updateBacks_.end()) {
        *found = nullptr;
    }
}

void TimerMgr::Update() {
    RunTimers(scaleTimerList_, true);
    RunTimers(timerList_, false);
    RunUpdates();
}

void TimerMgr::RunTimers(std::vector<TimerData>& timers, bool pausable) {
    // Timers that a callback adds wait for the next frame.
    const std::size_t count = timers.size();
    for (std::size_t i = 0; i < count && !(pausable && pause_); ++i) {
        TimerData timer = timers[i];  // A copy, as the list may grow under it.
        timer.Excute(Time::RealDelta());
    }
    std::erase_if(timers, [](const TimerData& timer) { return !timer.Active(); });
}

void TimerMgr::RunUpdates() {
    for (std::size_t i = updateBacks_.size(); i > 0 && !pause_; --i) {
        updateBacks_[i - 1]();
    }
    std::erase_if(updateBacks_, [](const Action& action) { return !action; });
}

}  // namespace bellhop
