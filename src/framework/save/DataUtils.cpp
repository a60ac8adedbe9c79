/*
 * Keeps the save in Preferences, together with the change stamp by which the cloud merge judges
 * which copy is newer. Writes by DataKey pass through the overloads with a saveServer flag, which
 * stamp before they store, while the LocalSave functions store without stamping.
 * InitCompontentsData sets the flag that lets SaveDataChangeTime stamp, and DeleteAll clears it.
 */
#include "framework/save/DataUtils.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "framework/core/ZLogger.h"
#include "framework/save/CloudSource.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/save/StoredTimes.h"
#include "framework/time/TimeUtils.h"

namespace bellhop {

int DataUtils::GetIntData(std::string_view key, int defvalue) {
    return Preferences::GetInt(key, defvalue);
}

int DataUtils::GetIntDataWithin(const DataKey& dataKey, int lowest, int highest, int defvalue) {
    const int stored = GetIntData(dataKey, defvalue);
    // `lowest` must not exceed `highest`, or std::clamp is undefined. With bounds 1 to 5, a stored
    // 9 is saved and returned as 5, while a stored 3 causes no write and so no new stamp.
    const int within = std::clamp(stored, lowest, highest);
    if (within != stored) {
        SaveData(dataKey, within);
    }
    return within;
}

std::string DataUtils::GetStringData(std::string_view key) {
    return Preferences::GetString(key);
}

bool DataUtils::HasKey(std::string_view key) {
    return Preferences::HasKey(key);
}

void DataUtils::LocalSaveIntData(std::string_view key, int data) {
    Preferences::SetInt(key, data);
}

void DataUtils::LocalSaveStringData(std::string_view key, std::string_view data) {
    Preferences::SetString(key, data);
}

void DataUtils::SaveData(bool saveServer, std::string_view key, int value) {
    if (saveServer) {
        SaveDataChangeTime();
    }
    LocalSaveIntData(key, value);
}

void DataUtils::SaveData(bool saveServer, std::string_view key, std::string_view value) {
    if (saveServer) {
        SaveDataChangeTime();
    }
    LocalSaveStringData(key, value);
}

void DataUtils::SaveData(const DataKey& dataKey, int value) {
    SaveData(dataKey, std::to_string(value));
}

void DataUtils::SaveData(const DataKey& dataKey, std::string_view value) {
    if (dataKey.localSaveType == SaveType::String) {
        // A text for an int key is parsed before anything is written, so a refused one leaves both
        // the stored value and the stamp as they were.
        SaveData(dataKey.saveServer, dataKey.key, value);
    } else if (const std::optional<int> number = ParseNumber<int>(value)) {
        SaveData(dataKey.saveServer, dataKey.key, *number);
    } else {
        ZLogger::LogError("the save key \"{}\" takes a whole number, not \"{}\"", dataKey.key, value);
    }
}

void DataUtils::SaveDataChangeTime() {
    // A stamp written before play starts would make the save look newer than the cloud record, and
    // CloudRecord::Merge would then skip the record.
    if (DataAsyncEnd()) {
        Preferences::SetString(dataSaveTimeKey, std::to_string(TimeUtils::GetCurTimeStamp()));
    }
}

void DataUtils::DelayKey(std::string_view key) {
    Preferences::DeleteKey(key);
}

void DataUtils::DeleteAll() {
    Preferences::DeleteAll();
    Instance().dataAsyncEnd_ = false;
}

void DataUtils::InitDataVersion() {
    SaveData(PlayerPrefsKey::ACCOUNT, PlayerBaseData::Instance().RoleId());
}

void DataUtils::SetModelLoader(Action loadModels) {
    Instance().loadModels_ = std::move(loadModels);
}

void DataUtils::InitCompontentsData() {
    // Set first, so that synced values written while the times are corrected and the models load
    // are stamped too.
    Instance().dataAsyncEnd_ = true;
    // Before any model reads them: one start against a wrong clock would otherwise hold a countdown for years.
    StoredTimes::BringBack(CloudSource::Get());
    Instance().loadModels_();
    // Only now, because the come-back event reads the previous value while it loads.
    SaveData(PlayerPrefsKey::LastOfflineTime, TimeUtils::GetCurTimeForString());
}

}  // namespace bellhop
