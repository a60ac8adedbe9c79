#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/core/Singleton.h"
#include "framework/time/DateTime.h"

namespace bellhop {

struct SignConf;

/// How a day of the calendar stands.
enum class SignState { Signed, Today, Later };

/// The sign-in: one reward a day, along a calendar of seven that a missed day does not break.
class SignComponent : public Singleton<SignComponent> {
public:
    void InitData();

    bool TodayIsSign() const { return todayIsSign_; }
    /// A day of the current week, from 0; null when the table lacks it.
    const SignConf* GetSignConfByIndex(int idx) const;
    SignState CheckSignState(int cfId) const;

    /// Signs in, pays the day's reward and shows it.
    void UpdateSignData();
    /// Notices that a new day has begun. It runs every step, in the hub and in a level, so that a day becomes
    /// signable at midnight whether or not the game is restarted or a level is left.
    void UpdateSignStatus();

    /// The step of the queue of windows that open by themselves.
    bool ShowSignWin() const;

    /// Raised when midnight has made the day signable again.
    Signal<> onNewDay;

private:
    int NextDay() const;

    /// By week.
    std::map<int, std::vector<const SignConf*>> signConfs_;
    /// All sign-ins so far.
    int signDays_ = 0;
    /// The calendar's day of the last one; 0 before the first.
    int lastSignDay_ = 0;
    std::optional<DateTime> lastSignDate_;
    bool todayIsSign_ = false;
};

}  // namespace bellhop
