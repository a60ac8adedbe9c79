/*
 * Turns the body of a store's answer into a ServerBackData, or into nothing when it cannot be
 * relied on. Granted and Stored both pass through Judge, which checks completion, then shape, then
 * the reply's code, then the size of a read value, and stops at the first that fails. Parse skips
 * those checks and needs only a JSON object, so a refusal comes back from it with its code and
 * message.
 */
#include "framework/save/ServerBackData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"

namespace bellhop {
namespace {

using JsonFields::Json;

/// How much of a server's words the log quotes.
constexpr std::size_t kQuotedBytes = 200;

/// The store keeps texts: a value of any other kind is none that the game wrote.
std::optional<std::string> StoredText(const Json& data, const std::string& key) {
    const auto value = data.find(key);
    return value != data.end() && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

// Never fails: a missing code becomes "", which Succeeded does not accept, so a reply without one
// ends as a refusal in Judge.
ServerBackData Read(const Json& reply, const std::string& key) {
    const Json* data = JsonFields::Child(reply, "data");
    return {.code = JsonFields::Text(reply, "code").value_or(""),
            .data = data ? StoredText(*data, key) : std::nullopt,
            .message = JsonFields::Text(reply, "message").value_or("")};
}

/// A reply says that nothing is stored with no data, or none under the key; a value of another kind is no reply.
bool HoldsValueOrNone(const Json& reply, const std::string& key) {
    const auto data = reply.find("data");
    if (data == reply.end() || data->is_null()) {
        return true;
    }
    // The end iterator only fills in for data that is no object; the next line tests is_object
    // first, so it is never dereferenced. {"data":{"gold":"5"}} passes for "gold", while
    // {"data":{"gold":5}} and {"data":[]} do not.
    const auto value = data->is_object() ? data->find(key) : data->end();
    return data->is_object() && (value == data->end() || value->is_null() || value->is_string());
}

}  // namespace

std::optional<ServerBackData> ServerBackData::Parse(std::string_view body, const std::string& key) {
    const auto json = JsonFields::ParseObject(body);
    return json ? std::optional(Read(*json, key)) : std::nullopt;
}

std::optional<ServerBackData> ServerBackData::Granted(bool completed, std::string_view body, const std::string& key) {
    return Judge(completed, body, key, Request::Read);
}

bool ServerBackData::Stored(bool completed, std::string_view body, const std::string& key) {
    return Judge(completed, body, key, Request::Write).has_value();
}

std::optional<ServerBackData> ServerBackData::Judge(bool completed, std::string_view body, const std::string& key,
                                                    Request request) {
    if (!completed) {
        return std::nullopt;
    }
    const char* what = request == Request::Read ? "read" : "write";
    const auto json = JsonFields::ParseObject(body);
    // Only a read has its data checked, because Read would turn a number under the key into an
    // empty `data`, and the caller would take that for nothing stored.
    if (!json || (request == Request::Read && !HoldsValueOrNone(*json, key))) {
        Log::Warning(fmt::format("The store's answer to a {} of \"{}\" is not a reply", what, key));
        return std::nullopt;
    }
    ServerBackData reply = Read(*json, key);
    if (!reply.Succeeded()) {
        Log::Warning(fmt::format("The store refused a {} of \"{}\" with the code \"{}\": {}", what, key,
                                 reply.code.substr(0, kQuotedBytes), reply.message.substr(0, kQuotedBytes)));
        return std::nullopt;
    }
    // A value of exactly MaxValueBytes, 524288, still passes.
    if (request == Request::Read && reply.data && reply.data->size() > MaxValueBytes) {
        Log::Warning(fmt::format("The store's value of \"{}\" has {} bytes, more than it can be given", key,
                                 reply.data->size()));
        return std::nullopt;
    }
    return reply;
}

}  // namespace bellhop
