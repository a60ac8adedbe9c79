/*
 * Keeps a moment as one count of milliseconds from the start of the year 1 and converts it to and
 * from calendar fields through std::chrono. FromFields is the checked way in, and the constructor
 * from fields throws where it returns nothing. Split is the way back out, on which ToString and
 * ToUnix build. The count itself knows no time zone: only FromUnix and ToUnix consult the device's
 * zone, so sums and differences ignore daylight saving.
 */
#include "framework/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/Time.h"

namespace bellhop {
namespace {

constexpr std::int64_t kMillisPerSecond = 1000;
constexpr std::int64_t kMillisPerDay = kSecondsPerDay * kMillisPerSecond;
constexpr int kLastYear = 9999;
constexpr int kTmBaseYear = 1900;
constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
// Days from 0001-01-01 to 10000-01-01 are 3,652,059, so this is 315,537,897,599,999: the last
// millisecond of 9999-12-31.
constexpr std::int64_t kLastMillisecond =
    (std::chrono::sys_days(std::chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count() * kMillisPerDay - 1;

// Expects a count of zero or more, since division cuts towards zero and a negative count would
// land one day late.
std::chrono::sys_days DayAt(std::int64_t milliseconds) {
    return kFirstDay + std::chrono::days(milliseconds / kMillisPerDay);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> moment = FromFields({year, month, day, hour, minute, second});
    if (!moment) {
        throw std::invalid_argument(
            fmt::format("{}-{}-{} {}:{}:{} is no time", year, month, day, hour, minute, second));
    }
    *this = *moment;
}

std::optional<DateTime> DateTime::FromFields(const Fields& fields) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    const auto date = std::chrono::year(fields.year) / fields.month / fields.day;
    // The ranges are tested besides date.ok() because chrono keeps its fields in narrow types,
    // where a month of 257 could turn into a valid one. ok() adds the length of the month:
    // 2026-02-29 is refused, 2028-02-29 is taken.
    if (!within(fields.year, 1, kLastYear) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
        !date.ok() || !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
        return std::nullopt;
    }
    const int seconds = fields.hour * kSecondsPerHour + fields.minute * kSecondsPerMinute + fields.second;
    // 0001-01-02 00:00:01 becomes 1 * 86,400,000 + 1 * 1,000 = 86,401,000.
    return DateTime((std::chrono::sys_days(date) - kFirstDay).count() * kMillisPerDay + seconds * kMillisPerSecond);
}

DateTime DateTime::FromUnix(double seconds) {
    // Floor, not a cast alone, keeps moments before 1970 in their own second: -0.5 belongs to
    // second -1.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm local{};
    localtime_r(&whole, &local);
    // The zone's offset at that very moment, daylight saving included, is added to the unrounded
    // seconds, so the fraction survives. With an offset of 28,800, second 0 reads 1970-01-01
    // 08:00:00.
    return DateTime(1970, 1, 1).AddSeconds(seconds + static_cast<double>(local.tm_gmtoff));
}

DateTime DateTime::DeviceNow() {
    return FromUnix(Time::UnixNow());
}

DateTime::Fields DateTime::Split() const {
    const std::chrono::year_month_day date = DayAt(milliseconds_);
    // The milliseconds within the second are dropped here, and so from ToString and ToUnix too.
    const auto seconds = static_cast<int>(milliseconds_ % kMillisPerDay / kMillisPerSecond);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / kSecondsPerHour,
            .minute = seconds % kSecondsPerHour / kSecondsPerMinute,
            .second = seconds % kSecondsPerMinute};
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DayAt(milliseconds_)).c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime(milliseconds_ - milliseconds_ % kMillisPerDay);
}

std::int64_t DateTime::ToUnix() const {
    const Fields fields = Split();
    // mktime reads these fields in the device's zone; -1 makes it work out for itself whether
    // daylight saving applies.
    std::tm local{.tm_sec = fields.second,
                  .tm_min = fields.minute,
                  .tm_hour = fields.hour,
                  .tm_mday = fields.day,
                  .tm_mon = fields.month - 1,
                  .tm_year = fields.year - kTmBaseYear,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

std::string DateTime::ToString() const {
    const auto [year, month, day, hour, minute, second] = Split();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double moved = static_cast<double>(milliseconds_) + seconds * kMillisPerSecond;
    // Clamping comes before rounding so that a huge duration stops at the first or last moment and
    // never overflows the integer.
    return DateTime(std::llround(std::clamp(moved, 0.0, static_cast<double>(kLastMillisecond))));
}

double DateTime::operator-(DateTime earlier) const {
    return static_cast<double>(milliseconds_ - earlier.milliseconds_) / kMillisPerSecond;
}

}  // namespace bellhop
