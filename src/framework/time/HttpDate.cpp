/*
 * Reads a date text into the device's local time, trying two patterns in turn. ParseDateAs reads
 * the fields and takes the rest of the text as a zone, which ParseZone turns into seconds. With a
 * zone the fields go back to universal time and through FromUnix; without one they are returned as
 * written.
 */
#include "framework/time/HttpDate.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>

#include "engine/core/Strings.h"

namespace bellhop {
namespace {

/// The seconds by which "GMT", "+08:00" or "GMT+0800" is ahead of universal time.
std::optional<int> ParseZone(std::string zone) {
    std::erase(zone, ':');
    if (zone.starts_with("gmt")) {
        zone.erase(0, 3);
    }
    if (zone.empty()) {
        return 0;
    }
    const std::optional<int> hhmm = ParseNumber<int>(zone);
    if (!hhmm || zone.size() != std::string_view("+hhmm").size() || (zone[0] != '+' && zone[0] != '-')) {
        return std::nullopt;
    }
    // Division and remainder both keep the sign: -530 gives -5 hours and -30 minutes, which is
    // -19,800 seconds.
    return *hhmm / 100 * kSecondsPerHour + *hhmm % 100 * kSecondsPerMinute;
}

std::optional<DateTime> ParseDateAs(std::string_view text, const char* pattern) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    std::tm read{.tm_sec = -1};  // A text that is cut short leaves this invalid.
    if (!(stream >> std::get_time(&read, pattern))) {
        return std::nullopt;
    }
    const std::optional<DateTime> written = DateTime::FromFields(
        {read.tm_year + 1900, read.tm_mon + 1, read.tm_mday, read.tm_hour, read.tm_min, read.tm_sec});
    std::string zone;
    // Nothing left to read means no zone; fields that name no real time end here as well.
    if (!written || !std::getline(stream >> std::ws, zone)) {
        return written;
    }
    const std::optional<int> offset = ParseZone(ToLower(zone));
    if (!offset) {
        return std::nullopt;
    }
    // 10:00:00 with +0800 loses 28,800 seconds and is 02:00:00 universal time before FromUnix
    // makes it local.
    return DateTime::FromUnix(*written - DateTime(1970, 1, 1) - *offset);
}

}  // namespace

std::optional<DateTime> ParseHttpDate(std::string_view text) {
    const std::optional<DateTime> time = ParseDateAs(Trim(text), "%a, %d %b %Y %H:%M:%S");
    return time ? time : ParseDateAs(Trim(text), "%Y-%m-%d %H:%M:%S");
}

}  // namespace bellhop
