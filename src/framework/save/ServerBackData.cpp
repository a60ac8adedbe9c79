#include "framework/save/ServerBackData.h"

#include "engine/data/JsonFields.h"

namespace bellhop {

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

}  // namespace bellhop
