#pragma once

#include <map>
#include <string>

#include "engine/core/Weak.h"
#include "framework/time/TimerData.h"

namespace bellhop {

struct UserPayConf;

/// Keeps the live times of the offers: by the calendar, or in seconds of play.
class OfferClock : public Tracked {
public:
    enum class Trigger { NotMet, Met, None };

    /// Whether the absence or the dates that an offer asks for are given.
    static Trigger CheckTimeConditionTrigger(const UserPayConf& offer);

    /// The saved end: a time, or the seconds left of an offer that counts play time. Empty for none.
    static std::string GetGiftBagEndTime(const std::string& name);

    /// Starts the live time.
    void SetEndTime(const UserPayConf& offer);
    void Stop(const UserPayConf& offer);
    /// Carries on with an unlocked offer at the start of play.
    void Resume(const UserPayConf& offer);

    /// Whether the live time runs. One that is due to start, or to start again, is started.
    bool CheckGiftBagOpenTime(const UserPayConf& offer);
    /// By the calendar this is -1 once the end has passed, and 0 without an end.
    int SecondsLeft(const UserPayConf& offer) const;

private:
    static constexpr int kSecondsBetweenSaves = 60;

    void CountPlayTime(const std::string& name, int seconds);
    void UpdateOnlineTime();

    /// The seconds of play that are left, by offer name.
    std::map<std::string, int> onlinetime_;
    int secondsUntilSave_ = kSecondsBetweenSaves;
    TimerData timerData_;
};

}  // namespace bellhop
