#pragma once

#include <string_view>

namespace bellhop {

/// The features that open as the player advances.
enum class FunctionOpenType {
    SIGN = 1,
    CHAPTERSELECT,
    UPGRADE,
    STORE,
    FREEAD,
    ACHIEVEMENT,
    DRESSED,
    SAVINGPOT,
    TODAYTASK,
    BattlePass,
    WinStreak,
    ComeBack,
    League,
    SpurLevel,
    /// Has no row in the table: each offer opens by its own rules.
    GiftBag = 999,
};

bool ParseValue(std::string_view text, FunctionOpenType& value);

}  // namespace bellhop
