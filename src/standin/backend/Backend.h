#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include "engine/net/HttpMessage.h"
#include "engine/storage/Database.h"
#include "framework/save/ServerBackData.h"

namespace bellhop {

/// The stand-in for the cloud key-value store and the order server. It knows nothing of how requests reach it.
class Backend {
public:
    /// What the backend shares with the game.
    struct Keys {
        std::string cipherKey;
        std::string appId;
        std::string appSecret;
    };

    static constexpr std::size_t kMaxRequestBytes = ServerBackData::MaxRequestBytes;

    /// With an empty path nothing outlives the object. Throws StorageError.
    Backend(const std::filesystem::path& file, Keys keys);

    /// Answers a request whose `url` is a path and its query. `unixNow` goes into the "Date" header.
    HttpResponse Handle(const HttpRequest& request, double unixNow);

private:
    using Fields = std::map<std::string, std::string>;

    HttpResponse Route(const HttpRequest& request, double unixNow);
    HttpResponse GetData(Fields form);
    HttpResponse SaveData(Fields form);
    HttpResponse GetOrder(Fields query, double unixNow);

    Database database_;
    Keys keys_;
};

}  // namespace bellhop
