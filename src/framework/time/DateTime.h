#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace bellhop {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// A local date and time, to the millisecond, in the years 1 to 9999. The default is the earliest one.
class DateTime {
public:
    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    DateTime() = default;

    /// The fields must name a real date and time; use FromFields for ones that come from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> FromFields(const Fields& fields);

    /// The local time of a moment given in seconds since 1970.
    static DateTime FromUnix(double seconds);

    /// The device's own clock. Game rules use TimeUtils instead.
    static DateTime DeviceNow();

    Fields Split() const;
    int Year() const { return Split().year; }
    int Month() const { return Split().month; }
    int Day() const { return Split().day; }
    int Hour() const { return Split().hour; }
    int Minute() const { return Split().minute; }
    int Second() const { return Split().second; }

    /// 0 is Sunday.
    int DayOfWeek() const;

    /// The midnight at which this day began.
    DateTime Date() const;

    /// Counted from the start of the year 1.
    std::int64_t Milliseconds() const { return milliseconds_; }
    std::int64_t ToUnix() const;

    /// "2026-03-05 07:08:09"
    std::string ToString() const;

    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * kSecondsPerMinute); }
    [[nodiscard]] DateTime AddHours(double hours) const { return AddSeconds(hours * kSecondsPerHour); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

    /// The seconds from `earlier` to this time.
    double operator-(DateTime earlier) const;

    /// The whole days from `earlier` to this time, cut off towards zero.
    int DaysSince(DateTime earlier) const { return static_cast<int>((*this - earlier) / kSecondsPerDay); }

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t milliseconds) : milliseconds_(milliseconds) {}

    std::int64_t milliseconds_ = 0;
};

}  // namespace bellhop
