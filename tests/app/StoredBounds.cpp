#include "tests/app/StoredBounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include "engine/core/Strings.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeUtils.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemConf.h"
#include "liveops/task/TaskConf.h"

namespace bellhop {
namespace {

/// Far longer than any key or text that the game writes itself, and far shorter than what the backend takes.
constexpr std::size_t kLongestKey = 256;
constexpr std::size_t kLongestText = 4096;

/// The years in which a stored time can lie: none before the game was made, and none in a far future.
constexpr int kFirstYear = 2020;
constexpr int kLastYear = 2100;

bool IsPlausibleYear(int year) {
    return year >= kFirstYear && year < kLastYear;
}

bool HoldsTime(std::string_view key) {
    std::string lower(key);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("time") != std::string::npos || lower.find("todaycomplate") != std::string::npos;
}

std::string TimeFault(std::string_view value) {
    if (value.empty()) {
        return {};
    }
    const std::optional<DateTime> time = TimeUtils::TryParse(value);
    if (!time) {
        return "a time that does not parse";
    }
    return IsPlausibleYear(time->Year()) ? "" : "a time in a year that cannot be true";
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

bool IsInstallation(int id) {
    const int hotel = HotelIds::HotelOf(id);
    if (!HotelConfigHepler::Instance().HasHotel(hotel)) {
        return false;
    }
    const auto& rows = HotelConfigHepler::Instance().GetHotelInstallationConfByChapterId(hotel);
    return std::ranges::any_of(rows, [id](const HotelInstallationConf& row) { return row.id == id; });
}

/// Whether the id after the key's "_" is one that the tables know, for the keys whose ids come from a table.
bool IsKnownId(std::string_view key, std::string_view idText) {
    const std::optional<int> id = ParseNumber<int>(idText);
    using namespace PlayerPrefsKey;
    if (key == CHAPTERPROGRESS.key || key == HOTELPROFITTIME.key || key == LevelFailNum.key) {
        return id && HotelsConfMgr::Instance().Find(*id);
    }
    if (key == CommonItem.key) {
        return id && ItemConfMgr::Instance().Find(*id);
    }
    if (key == MAINTASKNUM.key || key == MAINTASKRECEVED.key) {
        return id && TaskConfMgr::Instance().Find(*id);
    }
    if (key == UpgradeItemLevel.key || key == UpGradeItemTime.key || key == UpGradeItemHalved.key) {
        return id && IsInstallation(*id);
    }
    return true;
}

/// The furthest level of a hotel is one of its main levels, or the one after its last, once the hotel is done.
bool IsHotelLevel(int hotel, int level) {
    HotelConfigHepler& hotels = HotelConfigHepler::Instance();
    return level == 0 ||
           (HotelIds::HotelOf(level) == hotel && !HotelIds::IsSpur(level) && HotelIds::MainNumber(level) >= 1 &&
            HotelIds::MainNumber(level) <= hotels.GetHotelMainLevelCount(hotel) + 1);
}

std::string CountFault(std::string_view key, std::string_view id, std::string_view value) {
    const std::optional<int> number = ParseNumber<int>(value);
    if (!number) {
        return "a number that does not parse";
    }
    if (*number < 0) {
        return "a negative number";
    }
    if (key == PlayerPrefsKey::CHAPTERPROGRESS.key && !IsHotelLevel(ParseNumber<int>(id).value_or(0), *number)) {
        return "a level that the hotel does not have";
    }
    return {};
}

}  // namespace

std::string OutOfBounds(std::string_view key, std::string_view value) {
    if (key.size() > kLongestKey) {
        return "a key too long for any the game writes";
    }
    if (value.size() > kLongestText) {
        return "a text too long for any the game writes";
    }
    if (key == DataUtils::dataSaveTimeKey) {
        return StampFault(value);
    }
    const std::string_view catalogued = PlayerPrefsKey::GetDefKey(key);
    const DataKey* dataKey = PlayerPrefsKey::GetDataKey(catalogued);
    if (!dataKey) {
        return {};
    }
    const std::string_view id = catalogued.size() < key.size() ? key.substr(catalogued.size() + 1) : "";
    if (!id.empty() && !IsKnownId(catalogued, id)) {
        return "an id that the tables do not know";
    }
    if (dataKey->localSaveType == SaveType::Int) {
        return CountFault(catalogued, id, value);
    }
    return HoldsTime(catalogued) ? TimeFault(value) : "";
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
