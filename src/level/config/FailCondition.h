#pragma once

#include <string_view>

namespace bellhop {

/// Why a level is lost. The positive values are bits of LevelConf::conditions; the others apply to every level.
enum class FailCondition { GuestOver = -2, TimeOut = -1, Throw = 1, LoseOrder = 2, LoseGuest = 4 };

/// Tells a rule of the level that was broken from time or guests running out.
constexpr bool IsConditionFailure(FailCondition reason) {
    return static_cast<int>(reason) > 0;
}

std::string_view EnumName(FailCondition value);
bool ParseValue(std::string_view text, FailCondition& value);

}  // namespace bellhop
