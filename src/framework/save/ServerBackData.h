#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bellhop {

/// A reply of the cloud store.
struct ServerBackData {
    /// The store takes no request that is longer than this.
    static constexpr std::size_t MaxRequestBytes = 1024 * 1024;
    /// A save sends its value encrypted, as two hex digits a byte, so no value that the store keeps is longer.
    static constexpr std::size_t MaxValueBytes = MaxRequestBytes / 2;

    /// Reads a reply that concerns `key`; nothing when the body is not a JSON object.
    static std::optional<ServerBackData> Parse(std::string_view body, const std::string& key = {});

    /// The answer to a read, when the request completed and the store granted it with what it can hold. A refusal, a
    /// body that is not a reply, a value that is not a text, or one longer than the store takes is no answer, and the
    /// log says which: a caller must not write over what it could not read.
    static std::optional<ServerBackData> Granted(bool completed, std::string_view body, const std::string& key);

    /// Whether the store took a write of `key`: the request completed and the store granted it. Anything else, a
    /// refusal, a reply cut short or one that is no reply at all, is a write that failed, and the log says which.
    static bool Stored(bool completed, std::string_view body, const std::string& key);

    bool Succeeded() const { return code == "0"; }

    std::string code;
    /// The value stored under the key, when the reply carries one.
    std::optional<std::string> data;
    std::string message;

private:
    enum class Request { Read, Write };

    /// A granted reply to the request; what a read is given must also be a value that the store can hold.
    static std::optional<ServerBackData> Judge(bool completed, std::string_view body, const std::string& key,
                                               Request request);
};

}  // namespace bellhop
