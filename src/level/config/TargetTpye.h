#pragma once

#include <string_view>

namespace bellhop {

/// What a level asks the player to collect.
enum class TargetTpye { None, Gold, Key, MatchKey, Like, Smile };

std::string_view EnumName(TargetTpye value);
bool ParseValue(std::string_view text, TargetTpye& value);

}  // namespace bellhop
