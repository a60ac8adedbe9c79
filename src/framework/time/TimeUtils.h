#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"
#include "framework/time/DateTime.h"

namespace bellhop {

class Args;

/// The game clock, which is the server's time at start-up plus the real time since, and the texts of times.
class TimeUtils : public Singleton<TimeUtils> {
public:
    /// The two countdown forms, each written as its zero.
    static constexpr std::string_view HMS = "00:00:00";
    static constexpr std::string_view MS = "00:00";

    /// Waits for "OnTimeInited" and calls `requestServerTime`, which must lead to that event.
    void InitTime(const Action& requestServerTime);

    /// Sets the clock; it runs on from there.
    void Anchor(DateTime now);

    static DateTime GetCurrentTime();
    static std::string GetCurTimeForString();

    /// Now, in seconds since 1970.
    static std::int64_t GetCurTimeStamp();

    /// The midnight that begins the day `day` days from now; 0 is today.
    static DateTime GetDay(int day);
    static bool IsToday(DateTime time);

    /// a - b, rounded up to whole seconds.
    static float GetDifferenceOfSeconds(DateTime a, DateTime b);

    /// "yyyyMMddHHmmss", the form of every stored time. A time past the latest that a clock can read, which adding a
    /// long duration gives, is written as that latest: a stored end then still counts down, and another device takes
    /// it.
    static std::string DateTimeToString(DateTime time);
    static std::optional<DateTime> TryParse(std::string_view text);

    /// A stored time; now when the text is none.
    static DateTime StringToDateTime(std::string_view text);

    /// A countdown in the form `dpm`, which is MS or HMS.
    static std::string ConvertTime(float seconds, std::string_view dpm = HMS);
    static std::string ConvertTimeToMMSS(float seconds);

    /// From one day up, only the whole days are shown.
    static std::string ConvertTimeToHHMMSS(float seconds);

    /// Whether a clock that this version runs on can read this time.
    static bool CanBeNow(DateTime time);
    /// The last second that such a clock can read.
    static DateTime LatestTime();

    /// Whether a clock may have written these Unix seconds: one of a build before this one included, so any after 1970.
    static bool CanBeStamp(std::int64_t unixSeconds);

    /// The local time of an HTTP date; the device's time, after an error in the log, when it is malformed, and after a
    /// warning when it cannot be now.
    static DateTime FormattingGMT(std::string_view gmt);

private:
    void OnTimeInited(const Args& args);

    DateTime initTime_;
    double startOffestTime_ = 0;
};

}  // namespace bellhop
