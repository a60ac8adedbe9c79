/*
 * Keeps the game clock as an anchor plus the time elapsed since, and turns times into text and
 * back. Anchor stores the pair that GetCurrentTime extends, and the helpers for today, other days
 * and stamps all read that clock; until it is anchored, it counts from the start of the year 1.
 * FormattingGMT reads the server's date and falls back on the device's clock. EndOfClocks is the
 * one upper bound behind CanBeNow, LatestTime and CanBeStamp, and so behind what DateTimeToString
 * writes.
 */
#include "framework/time/TimeUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "BuildYear.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/core/ZLogger.h"
#include "framework/events/EvtManager.h"
#include "framework/time/HttpDate.h"
#include "framework/time/YearMade.h"

namespace bellhop {
namespace {

constexpr std::size_t kStoredTimeLength = 14;
/// This version was made in this year, so no true clock reads earlier; nor is it played as many years after. The build
/// says which year it was made in.
constexpr int kYearMade = BELLHOP_BUILD_YEAR;
// For a build of 2026, EndOfClocks is 2056-01-01 00:00:00 and LatestTime is 2055-12-31 23:59:59.
constexpr int kYearsPlayed = 30;

/// How much of a malformed date the log quotes.
constexpr std::size_t kQuotedLength = 100;

/// The first moment that no clock of this version reads.
DateTime EndOfClocks() {
    return DateTime(kYearMade + kYearsPlayed, 1, 1);
}

// Cuts off the fraction; a countdown that has run out, or is not a number, counts as 0.
std::int64_t CountdownSeconds(float seconds) {
    return seconds > 0 ? static_cast<std::int64_t>(seconds) : 0;
}

}  // namespace

void TimeUtils::InitTime(const Action& requestServerTime) {
    // The listener goes in before the request, so that an event raised during the request is still
    // heard.
    EvtManager::Instance().AddListener(EvtName::OnTimeInited, {this, &TimeUtils::OnTimeInited});
    requestServerTime();
}

void TimeUtils::OnTimeInited(const Args& args) {
    Anchor(args.Get<DateTime>(0));
    ZLogger::Log("OnTimeInited：{}", initTime_.ToString());
    // The clock is anchored by the first event only; later ones no longer reach this listener.
    EvtManager::Instance().RemoveListener(EvtName::OnTimeInited, {this, &TimeUtils::OnTimeInited});
}

// Both values must be set together, since GetCurrentTime adds the difference between the present
// SinceStart and the stored one.
void TimeUtils::Anchor(DateTime now) {
    initTime_ = now;
    startOffestTime_ = Time::SinceStart();
}

DateTime TimeUtils::GetCurrentTime() {
    const TimeUtils& clock = Instance();
    // Anchored at 08:00:00 when SinceStart was 12.5, the clock reads 08:01:00 when it is 72.5.
    return clock.initTime_.AddSeconds(Time::SinceStart() - clock.startOffestTime_);
}

std::string TimeUtils::GetCurTimeForString() {
    return DateTimeToString(GetCurrentTime());
}

std::int64_t TimeUtils::GetCurTimeStamp() {
    return GetCurrentTime().ToUnix();
}

DateTime TimeUtils::GetDay(int day) {
    return GetCurrentTime().Date().AddDays(day);
}

bool TimeUtils::IsToday(DateTime time) {
    return time.Date() == GetCurrentTime().Date();
}

float TimeUtils::GetDifferenceOfSeconds(DateTime a, DateTime b) {
    // 0.2 seconds still to go count as 1, so a countdown reaches 0 only when the time has come.
    return static_cast<float>(std::ceil(a - b));
}

std::string TimeUtils::DateTimeToString(DateTime time) {
    const auto [year, month, day, hour, minute, second] = std::min(time, LatestTime()).Split();
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", year, month, day, hour, minute, second);
}

std::optional<DateTime> TimeUtils::TryParse(std::string_view text) {
    // This test must come first: it guarantees that each slice taken by digits is a plain number,
    // whose result can be dereferenced unchecked.
    if (text.size() != kStoredTimeLength || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const auto digits = [text](std::size_t at, std::size_t count) { return *ParseNumber<int>(text.substr(at, count)); };
    // "20260305070809" splits into 2026, 3, 5, 7, 8 and 9; a date such as 30 February is left for
    // FromFields to refuse.
    return DateTime::FromFields({digits(0, 4), digits(4, 2), digits(6, 2), digits(8, 2), digits(10, 2), digits(12, 2)});
}

DateTime TimeUtils::StringToDateTime(std::string_view text) {
    const std::optional<DateTime> time = TryParse(text);
    return time ? *time : GetCurrentTime();
}

std::string TimeUtils::ConvertTime(float seconds, std::string_view dpm) {
    // Anything but the text of MS gets the long form.
    return dpm == MS ? ConvertTimeToMMSS(seconds) : ConvertTimeToHHMMSS(seconds);
}

std::string TimeUtils::ConvertTimeToMMSS(float seconds) {
    const std::int64_t whole = CountdownSeconds(seconds);
    // The minutes are not limited to 59: 3,661 seconds read "61:01".
    return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

std::string TimeUtils::ConvertTimeToHHMMSS(float seconds) {
    const std::int64_t whole = CountdownSeconds(seconds);
    // 86,399 seconds read "23:59:59", while 90,000 seconds read "1天" and lose their last hour.
    if (whole >= kSecondsPerDay) {
        return fmt::format("{}天", whole / kSecondsPerDay);
    }
    return fmt::format("{:02}:{:02}:{:02}", whole / kSecondsPerHour, whole % kSecondsPerHour / kSecondsPerMinute,
                       whole % kSecondsPerMinute);
}

int YearMade() {
    return kYearMade;
}

bool TimeUtils::CanBeNow(DateTime time) {
    return DateTime(kYearMade, 1, 1) <= time && time < EndOfClocks();
}

DateTime TimeUtils::LatestTime() {
    return EndOfClocks().AddSeconds(-1);
}

bool TimeUtils::CanBeStamp(std::int64_t unixSeconds) {
    // The bound is a local time, so its Unix value follows the device's zone.
    return unixSeconds > 0 && unixSeconds < EndOfClocks().ToUnix();
}

DateTime TimeUtils::FormattingGMT(std::string_view gmt) {
    const std::optional<DateTime> time = ParseHttpDate(gmt);
    if (!time) {
        ZLogger::LogError("时间转换错误：\"{}\" is not a date", gmt.substr(0, kQuotedLength));
        return DateTime::DeviceNow();
    }
    // A clock set so far ahead would stamp every save past any cloud record, for good.
    if (!CanBeNow(*time)) {
        Log::Warning(fmt::format("The server's date {} cannot be true; the device's clock is used", time->ToString()));
        return DateTime::DeviceNow();
    }
    if (GameStartConfigs::Instance().IsEditor()) {
        Log::Info("时间获取成功：" + time->ToString());
    }
    return *time;
}

}  // namespace bellhop
