#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"

namespace bellhop {

/// The game's client of the cloud key-value store and of other servers. Every callback runs in a later frame, within
/// the time-out; nothing is cached, queued or retried.
class HttpUtils : public Singleton<HttpUtils> {
public:
    /// Takes whether the request completed, and the body that came back.
    using ReadBack = Callback<bool, const std::string&>;
    /// Takes whether the value was stored: only a reply in which the store grants the write says so.
    using SaveBack = Callback<bool>;

    static constexpr double TimeOut = 3;

    /// The account under which the store keeps a role's values in this game.
    static std::string OpenId(const std::string& roleId);

    /// Reads one value of a role; ServerBackData makes sense of the body.
    void GetData(const std::string& roleId, const std::string& key, ReadBack done);

    /// Stores one value for the current player.
    void SaveData(const std::string& key, const std::string& value, SaveBack done = {});
    void SaveData(const std::string& roleId, const std::string& key, const std::string& value, SaveBack done);

    /// Raises "OnTimeInited" once: with the server's time or, failing that, the device's.
    void GetTime();

    void GetDataByUrl(const std::string& url, ReadBack done);

    /// Posts the one form field "data" to the backend; `done` hears whether it granted it, as for a save.
    void PostData(const std::string& url, const std::string& data, SaveBack done = {});

    /// The encrypted envelope of a save; nothing when the cipher key is unusable.
    std::optional<std::string> GetSaveAes(const std::string& key, const std::string& value) const;
    std::optional<std::string> GetSaveAes(const std::string& roleId, const std::string& key,
                                          const std::string& value) const;

    // For back-office use.
    void GetAllData(ReadBack done);
    void GMSaveData(const std::string& roleId, const std::string& key, const std::string& value, int channelId);
    void GMGetAllUserData(const std::string& startDate, const std::string& endDate, ReadBack done);

private:
    void SendEnvelope(const std::optional<std::string>& envelope, const std::string& key, SaveBack done);
};

}  // namespace bellhop
