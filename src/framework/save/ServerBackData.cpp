#include "framework/save/ServerBackData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"

namespace bellhop {
namespace {

/// How much of a server's words the log quotes.
constexpr std::size_t kQuotedBytes = 200;

}  // namespace

std::optional<ServerBackData> ServerBackData::Parse(std::string_view body, const std::string& key) {
    const auto json = JsonFields::ParseObject(body);
    if (!json) {
        return std::nullopt;
    }
    const JsonFields::Json* data = JsonFields::Child(*json, "data");
    return ServerBackData{.code = JsonFields::Text(*json, "code").value_or(""),
                          .data = data ? JsonFields::Text(*data, key) : std::nullopt,
                          .message = JsonFields::Text(*json, "message").value_or("")};
}

std::optional<ServerBackData> ServerBackData::Granted(bool completed, std::string_view body, const std::string& key) {
    if (!completed) {
        return std::nullopt;
    }
    std::optional<ServerBackData> reply = Parse(body, key);
    if (!reply) {
        Log::Warning(fmt::format("The store's answer to a read of \"{}\" is not a reply", key));
    } else if (!reply->Succeeded()) {
        Log::Warning(fmt::format("The store refused a read of \"{}\" with the code \"{}\": {}", key,
                                 reply->code.substr(0, kQuotedBytes), reply->message.substr(0, kQuotedBytes)));
        reply.reset();
    } else if (reply->data && reply->data->size() > MaxValueBytes) {
        Log::Warning(fmt::format("The store's value of \"{}\" has {} bytes, more than it can be given", key,
                                 reply->data->size()));
        reply.reset();
    }
    return reply;
}

}  // namespace bellhop
