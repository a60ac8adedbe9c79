#pragma once

#include <string_view>

namespace bellhop {

/// The effects of the five boosters.
enum class LevelItemType { MoveSpeed = 1, MakeSpeed, DoubleGold, Patience, CleanAll };

std::string_view EnumName(LevelItemType value);
bool ParseValue(std::string_view text, LevelItemType& value);

}  // namespace bellhop
