#include "tests/app/StoredBounds.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>

#include "engine/core/Strings.h"
#include "framework/save/CloudCheck.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeUtils.h"

namespace bellhop {
namespace {

/// Far longer than any key that the game writes itself.
constexpr std::size_t kLongestKey = 256;

/// The years in which a stored time can lie: none before the game was made, and none in a far future.
constexpr int kFirstYear = 2020;
constexpr int kLastYear = 2100;

bool IsPlausibleYear(int year) {
    return year >= kFirstYear && year < kLastYear;
}

std::string StampFault(std::string_view value) {
    if (value.empty()) {
        return {};
    }
    const std::optional<std::int64_t> stamp = ParseNumber<std::int64_t>(value);
    if (!stamp) {
        return "a change stamp that is not a number";
    }
    return IsPlausibleYear(DateTime::FromUnix(static_cast<double>(*stamp)).Year())
               ? ""
               : "a change stamp in a year that cannot be true";
}

/// A value that only the device keeps is bounded as every value is, and a count of it is not negative.
std::string LocalFault(const DataKey& catalogued, std::string_view value) {
    if (catalogued.localSaveType != SaveType::Int) {
        return {};
    }
    const std::optional<int> number = ParseNumber<int>(value);
    return number && *number >= 0 ? "" : "a count that is not zero or more";
}

std::string TimeFault(std::string_view value) {
    const std::optional<DateTime> time = TimeUtils::TryParse(value);
    return !time || IsPlausibleYear(time->Year()) ? "" : "a time in a year that cannot be true";
}

}  // namespace

std::string OutOfBounds(std::string_view key, std::string_view value) {
    if (key.size() > kLongestKey) {
        return "a key too long for any the game writes";
    }
    if (value.size() > CloudCheck::kLongTextBytes) {
        return "a text too long for any the game writes";
    }
    if (key == DataUtils::dataSaveTimeKey) {
        return StampFault(value);
    }
    const DataKey* catalogued = PlayerPrefsKey::GetDataKey(PlayerPrefsKey::GetDefKey(key));
    if (!catalogued) {
        return {};
    }
    if (catalogued->cloudValue == CloudValue::NotMerged) {
        return LocalFault(*catalogued, value);
    }
    if (const std::optional<std::string> refusal = CloudCheck::Refusal(*catalogued, key, value)) {
        return *refusal;
    }
    return catalogued->cloudValue == CloudValue::Time ? TimeFault(value) : "";
}

std::string OutOfBounds(const SaveState& save) {
    std::string text;
    for (const auto& [key, value] : save) {
        if (const std::string fault = OutOfBounds(key, value); !fault.empty()) {
            text += fmt::format("\n  {}: {} ({})", key.substr(0, kLongestKey), value.substr(0, kLongestKey), fault);
        }
    }
    return text;
}

}  // namespace bellhop
