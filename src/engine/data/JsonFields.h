#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

/// Reads what servers and the host send without ever throwing: a field that is missing or of the wrong kind reads as
/// absent.
namespace bellhop::JsonFields {

/// Keeps its fields in the order in which they were added, as our peers expect of what we write.
using Json = nlohmann::ordered_json;

/// Nothing unless the text is a JSON object.
std::optional<Json> ParseObject(std::string_view text);

/// A text as it stands, or a whole number in decimal.
std::optional<std::string> Text(const Json& object, const std::string& name);

/// False unless the field is `true`.
bool Flag(const Json& object, const std::string& name);

/// The field when it is an object itself.
const Json* Child(const Json& object, const std::string& name);

/// Without spaces or line breaks; a byte that is not UTF-8 becomes U+FFFD.
std::string Write(const Json& json);

}  // namespace bellhop::JsonFields
