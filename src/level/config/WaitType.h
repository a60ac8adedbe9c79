#pragma once

#include <string_view>

namespace bellhop {

/// The gears of a patience ring, best first.
enum class WaitType { Green = 1, Yellow, Red };

std::string_view EnumName(WaitType value);
bool ParseValue(std::string_view text, WaitType& value);

}  // namespace bellhop
