#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"
#include "framework/save/PlayerPrefsKey.h"

namespace bellhop {

/// The save store, through which every model keeps the player's state. An `id` picks one object of a per-id key.
class DataUtils : public Singleton<DataUtils> {
public:
    /// The cloud record's key in the backend's store.
    static constexpr std::string_view playerSaveDataKey = "PlayerSaveData";
    /// The key of the change stamp: the Unix seconds of the last write of synced state.
    static constexpr std::string_view dataSaveTimeKey = "DataSaveTimeKey";
    /// The account under which broadcast mail is kept.
    static constexpr std::string_view animatorAcount = "animatoracount";

    static int GetIntData(std::string_view key, int defvalue = 0);
    static int GetIntData(const DataKey& dataKey, int defvalue = 0) { return GetIntData(dataKey.key, defvalue); }
    /// An int key brought within the bounds that its model holds. A stored value outside them, which a damaged save or
    /// an older build's merge left, is written back within them, so that the record carries only what they allow.
    static int GetIntDataWithin(const DataKey& dataKey, int lowest, int highest, int defvalue = 0);
    template <class Id>
    static int GetIntDataWithParam(const DataKey& dataKey, const Id& id, int defvalue = 0) {
        return GetIntData(PlayerPrefsKey::FormatSaveDataKey(dataKey.key, id), defvalue);
    }

    /// Empty for a key that was never written; HasKey tells that from an empty text.
    static std::string GetStringData(std::string_view key);
    static std::string GetStringData(const DataKey& dataKey) { return GetStringData(dataKey.key); }
    template <class Id>
    static std::string GetStringData(const DataKey& dataKey, const Id& id) {
        return GetStringData(PlayerPrefsKey::FormatSaveDataKey(dataKey.key, id));
    }

    static bool HasKey(std::string_view key);
    static bool HasKey(const DataKey& dataKey) { return HasKey(dataKey.key); }
    template <class Id>
    static bool HasKey(const DataKey& dataKey, const Id& id) {
        return HasKey(PlayerPrefsKey::FormatSaveDataKey(dataKey.key, id));
    }

    /// Writes that never stamp the change time.
    static void LocalSaveIntData(std::string_view key, int data);
    static void LocalSaveStringData(std::string_view key, std::string_view data);

    static void SaveData(bool saveServer, std::string_view key, int value);
    static void SaveData(bool saveServer, std::string_view key, std::string_view value);

    /// The value is converted to the key's type; a text that is no number is refused by an int key, with an error.
    static void SaveData(const DataKey& dataKey, int value);
    static void SaveData(const DataKey& dataKey, std::string_view value);
    template <class Id, class Value>
    static void SaveData(const DataKey& dataKey, const Id& id, const Value& value) {
        const std::string key = PlayerPrefsKey::FormatSaveDataKey(dataKey.key, id);
        SaveData(DataKey{key, dataKey.localSaveType, dataKey.saveServer}, value);
    }

    /// Stamps the change time, once play has started.
    static void SaveDataChangeTime();

    /// Deletes one key.
    static void DelayKey(std::string_view key);

    /// Deletes every key, and stops the stamping and the uploads.
    static void DeleteAll();

    /// Records the account that has just logged in.
    static void InitDataVersion();

    /// Supplies the step that calls `InitData` of every player-state model in order.
    static void SetModelLoader(Action loadModels);

    /// The start of play: from here on synced writes are stamped. Loads the models.
    static void InitCompontentsData();

    /// Downloads the player's cloud record, merges it and raises "OnPlayerDataUpdated".
    static void SyncServerData();
    static void OnSyncEnd(bool result, const std::string& data);

    /// The cloud record as it stands; with `includeLocal`, the keys that stay on the device as well.
    static std::string GetUpLoadData(bool includeLocal = false);

    /// Uploads the record, for a bound account that is past the first level. A failure waits for the next upload.
    static void SaveChangedToServer();

    /// While held, nothing is uploaded, for state that must not come back from the cloud before the disk holds it.
    static void HoldUploads(bool hold) { Instance().uploadsHeld_ = hold; }

    /// Replaces the cloud copy with an empty record; `action` gets whether it did.
    static void ClearData(const Callback<bool>& action);

    /// True from the start of play until DeleteAll.
    static bool DataAsyncEnd() { return Instance().dataAsyncEnd_; }

private:
    Action loadModels_;
    bool dataAsyncEnd_ = false;
    bool uploadsHeld_ = false;
};

}  // namespace bellhop
