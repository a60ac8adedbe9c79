/*
 * Parses JSON text and looks up single fields, reporting trouble as an empty result in place of an
 * exception. Lookups go through find, which answers end() for a missing name and also for a value
 * that is not an object.
 */
#include "engine/data/JsonFields.h"

namespace bellhop::JsonFields {
namespace {

/// Copying and writing recurse, so what is nested deeper than any real message is left out.
constexpr int kMaxDepth = 16;

}  // namespace

std::optional<Json> ParseObject(std::string_view text) {
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; };
    // The last argument turns exceptions off: malformed text yields a discarded value, which then
    // fails the is_object test.
    Json json = Json::parse(text, shallow, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(json));
}

std::optional<std::string> Text(const Json& object, const std::string& name) {
    const auto field = object.find(name);
    if (field == object.end()) {
        return std::nullopt;
    }
    if (field->is_string()) {
        return field->get<std::string>();
    }
    // 42 reads as "42", but 4.0 is stored as a floating-point number and reads as absent.
    return field->is_number_integer() ? std::optional(field->dump()) : std::nullopt;
}

bool Flag(const Json& object, const std::string& name) {
    const auto field = object.find(name);
    // The comparison includes the type, so neither 1 nor "true" counts.
    return field != object.end() && *field == true;
}

// The pointer leads into `object` and must not outlive it.
const Json* Child(const Json& object, const std::string& name) {
    const auto field = object.find(name);
    return field != object.end() && field->is_object() ? &*field : nullptr;
}

std::string Write(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace bellhop::JsonFields
