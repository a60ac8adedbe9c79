#pragma once

#include "engine/core/Tracked.h"
#include "framework/time/TimerData.h"

namespace bellhop {

struct GuestOrderConf;

/// Brings a level's guests into the hotel one after another, and counts those who are in it.
class GuestSpawner : public Tracked {
public:
    void Start();
    void Stop();

    /// Drops the guest who was on the way and lets the first guest of a revive in at once.
    void RestartAfterRevive();

    /// Holds back the next guest, for the guide.
    void Pause() { creatTimer_.Pause(); }
    void Resume() { creatTimer_.Resume(); }

    /// Notes that a counted guest has left, and answers whether that was the level's last.
    bool OnGuestLeave();

    /// Notes that the guests in the hotel have been sent away, and will not report their leaving.
    void ForgetGuests() { fightingGuest_ = 0; }

    bool ReliveGuest() const { return reliveGuest_; }

private:
    void AddGuestCreatTimer(float lastDelay);
    void CreatGuest();

    /// The guest who is on the way.
    const GuestOrderConf* nextGuest_ = nullptr;
    TimerData creatTimer_;
    int fightingGuest_ = 0;
    bool reliveGuest_ = false;
};

}  // namespace bellhop
