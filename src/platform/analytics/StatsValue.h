#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bellhop {

class StatsValue;

/// The properties of an event or of the user, written as `{{"day_num", 3}, {"head_id", std::to_string(id)}}`.
using StatsProperties = std::map<std::string, StatsValue>;

/// The value of one analytics property: a flag, a whole number, a text, or a list of texts or of records.
class StatsValue {
public:
    using Texts = std::vector<std::string>;
    using Records = std::vector<StatsProperties>;
    using Variant = std::variant<bool, std::int64_t, std::string, Texts, Records>;

    StatsValue() = default;
    StatsValue(bool flag) : value(flag) {}
    template <std::integral Number>
    StatsValue(Number number) : value(static_cast<std::int64_t>(number)) {}
    StatsValue(const char* text) : value(std::string(text)) {}
    StatsValue(std::string_view text) : value(std::string(text)) {}
    StatsValue(std::string text) : value(std::move(text)) {}
    StatsValue(Texts texts) : value(std::move(texts)) {}
    StatsValue(Records records) : value(std::move(records)) {}

    Variant value;
};

}  // namespace bellhop
