#include "framework/save/CloudRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/save/CloudCheck.h"
#include "framework/save/CloudSource.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/TimeUtils.h"

namespace bellhop::CloudRecord {
namespace {

constexpr char kItemSeparator = '|';
constexpr char kValueSeparator = ';';

using IdList = CloudSource::IdList;

/// What the record says about a stored key that is present.
enum class Written {
    AsStored,
    /// A level that was stored as 0 is level 1.
    AsLevel,
    /// "1", whatever is stored.
    AsMark,
    /// "1" when the stored text is not empty.
    AsMarkIfFilled,
};

struct PerIdKey {
    std::string_view key;
    IdList ids;
    Written written = Written::AsStored;
};

constexpr PerIdKey kPerIdKeys[] = {
    {PlayerPrefsKey::CHAPTERPROGRESS.key, IdList::Chapters},
    {PlayerPrefsKey::HOTELPROFITTIME.key, IdList::Chapters},
    {PlayerPrefsKey::LevelFailNum.key, IdList::ReachedChapters},
    {PlayerPrefsKey::UpgradeItemLevel.key, IdList::Installations, Written::AsLevel},
    {PlayerPrefsKey::UpGradeItemTime.key, IdList::Installations},
    {PlayerPrefsKey::UpGradeItemHalved.key, IdList::Installations},
    {PlayerPrefsKey::MAINTASKNUM.key, IdList::Tasks},
    {PlayerPrefsKey::MAINTASKRECEVED.key, IdList::Tasks},
    {PlayerPrefsKey::GIFTCODE.key, IdList::GiftCodes, Written::AsMarkIfFilled},
    {PlayerPrefsKey::GiftBagBuyStatus.key, IdList::GiftBags, Written::AsMark},
    {PlayerPrefsKey::GiftBagUnLockStatus.key, IdList::GiftBags, Written::AsMark},
    {PlayerPrefsKey::GiftBagEndTime.key, IdList::GiftBags},
    {PlayerPrefsKey::LEVELITEMUSETIME.key, IdList::TimedItems},
};

constexpr int kComeBackRewards = 2;

void AddIfPresent(std::string& record, const std::string& stored, SaveType type, Written written = Written::AsStored) {
    if (!DataUtils::HasKey(stored)) {
        return;
    }
    const std::string value =
        type == SaveType::Int ? std::to_string(DataUtils::GetIntData(stored)) : DataUtils::GetStringData(stored);
    if (written == Written::AsMarkIfFilled && value.empty()) {
        return;
    }
    const bool asStored = written == Written::AsStored || (written == Written::AsLevel && value != "0");
    AddUpLoadData(record, stored, asStored ? value : "1");
}

void AddKey(std::string& record, const DataKey& dataKey, const CloudSource& source) {
    const std::string_view key = dataKey.key;
    const auto withId = [key](const auto& id) { return PlayerPrefsKey::FormatSaveDataKey(key, id); };

    if (const auto* perId = std::ranges::find(kPerIdKeys, key, &PerIdKey::key); perId != std::end(kPerIdKeys)) {
        for (const std::string& id : source.List(perId->ids)) {
            AddIfPresent(record, withId(id), dataKey.localSaveType, perId->written);
        }
    } else if (key == PlayerPrefsKey::CommonItem.key) {
        for (const auto& [id, count] : source.ItemCounts()) {
            if (count > 0) {
                AddUpLoadData(record, withId(id), std::to_string(count));
            }
        }
    } else if (key == PlayerPrefsKey::GuideItem.key) {
        for (const auto& item : source.ItemCounts()) {
            AddIfPresent(record, withId(item.first), dataKey.localSaveType, Written::AsMark);
        }
    } else if (key == PlayerPrefsKey::ComeBackRecievdStatus.key) {
        for (int reward = 1; reward <= kComeBackRewards; ++reward) {
            AddIfPresent(record, withId(reward), dataKey.localSaveType);
        }
    } else {
        AddIfPresent(record, std::string(key), dataKey.localSaveType);
    }
}

/// The refusals named in the log of one merge; the rest are only counted, so that a record of junk cannot flood it.
constexpr int kRefusalsLogged = 20;
/// How much of a refused key the log shows.
constexpr std::size_t kKeyShown = 64;

/// Says in the log which pairs of a record were left as the device had them, and why.
class RefusalLog {
public:
    void Add(std::string_view key, std::string_view reason) {
        if (++count_ <= kRefusalsLogged) {
            const std::string_view shown = key.substr(0, kKeyShown);
            Log::Warning(fmt::format("The cloud record's {}{} is not merged: {}", shown,
                                     shown.size() < key.size() ? "..." : "", reason));
        }
    }

    ~RefusalLog() {
        if (count_ > kRefusalsLogged) {
            Log::Warning(fmt::format("{} more pairs of the cloud record are not merged", count_ - kRefusalsLogged));
        }
    }

private:
    int count_ = 0;
};

/// The record's change stamp, wherever it stands; a record that names more than one is only as new as the oldest.
std::optional<std::int64_t> ReadStamp(const std::vector<std::string_view>& items) {
    std::optional<std::int64_t> oldest;
    for (const std::string_view item : items) {
        const std::vector<std::string_view> parts = Split(item, kValueSeparator);
        if (parts.size() < 2 || parts[0] != DataUtils::dataSaveTimeKey) {
            continue;
        }
        // A stamp that no clock can have written says nothing of how new the record is.
        const std::optional<std::int64_t> stamp = ParseNumber<std::int64_t>(parts[1]);
        if (!stamp || !TimeUtils::CanBeStamp(*stamp)) {
            return std::nullopt;
        }
        oldest = std::min(oldest.value_or(*stamp), *stamp);
    }
    return oldest;
}

/// The save's own change stamp, as far as it can be believed. One that lies ahead of the clock was written by a clock
/// that was wrong then or is wrong now, so when the device last truly wrote is unknown: it counts as none, and a cloud
/// record that bears a stamp that can be true is taken over it, since another device may have written the record
/// after this one. Bringing it back to now would lose that record, which is always older than now.
std::int64_t LocalStamp() {
    const std::int64_t stamp =
        ParseNumber<std::int64_t>(DataUtils::GetStringData(DataUtils::dataSaveTimeKey)).value_or(0);
    if (stamp > TimeUtils::GetCurTimeStamp()) {
        Log::Warning(
            fmt::format("The save's change stamp {} lies ahead of the clock, so the cloud record is taken", stamp));
        return 0;
    }
    return stamp;
}

void MergeValue(std::string_view key, std::string_view value, RefusalLog& refusals) {
    const DataKey* catalogued = PlayerPrefsKey::GetDataKey(PlayerPrefsKey::GetDefKey(key));
    if (!catalogued) {
        refusals.Add(key, "the save has no such key");
        return;
    }
    if (const std::optional<std::string> refusal = CloudCheck::Refusal(*catalogued, key, value)) {
        refusals.Add(key, *refusal);
    } else if (catalogued->localSaveType == SaveType::Int) {
        DataUtils::LocalSaveIntData(key, *ParseNumber<int>(value));
    } else {
        DataUtils::LocalSaveStringData(key, value);
    }
}

}  // namespace

std::string Begin(std::string_view stamp) {
    return fmt::format("{}{}{}", DataUtils::dataSaveTimeKey, kValueSeparator, stamp);
}

void AddUpLoadData(std::string& record, std::string_view key, std::string_view value) {
    record += fmt::format("{}{}{}{}", kItemSeparator, key, kValueSeparator, value);
}

std::string Build(const CloudSource& source, bool includeLocal) {
    std::string record = Begin(DataUtils::GetStringData(DataUtils::dataSaveTimeKey));
    for (const DataKey& dataKey : PlayerPrefsKey::GetDataKeyDic()) {
        if (dataKey.InRecord() || (includeLocal && !dataKey.saveServer)) {
            AddKey(record, dataKey, source);
        }
    }
    return record;
}

bool Merge(std::string_view record) {
    // An account that has stored nothing yet.
    if (record.empty()) {
        return true;
    }
    const std::vector<std::string_view> items = Split(record, kItemSeparator);
    const std::optional<std::int64_t> stamp = ReadStamp(items);
    if (!stamp) {
        Log::Warning("The cloud record bears no change stamp that can be read, so it cannot be read at all");
        return false;
    }
    if (*stamp < LocalStamp()) {
        return true;
    }
    RefusalLog refusals;
    for (const std::string_view item : items) {
        const std::vector<std::string_view> parts = Split(item, kValueSeparator);
        if (parts.size() >= 2 && parts[0] != DataUtils::dataSaveTimeKey) {
            MergeValue(parts[0], parts[1], refusals);
        }
    }
    return true;
}

}  // namespace bellhop::CloudRecord
