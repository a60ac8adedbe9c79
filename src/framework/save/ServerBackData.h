#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bellhop {

/// A reply of the cloud store.
struct ServerBackData {
    /// Reads a reply that concerns `key`; nothing when the body is not a JSON object.
    static std::optional<ServerBackData> Parse(std::string_view body, const std::string& key = {});

    bool Succeeded() const { return code == "0"; }

    std::string code;
    /// The value stored under the key, when the reply carries one.
    std::optional<std::string> data;
    std::string message;
};

}  // namespace bellhop
