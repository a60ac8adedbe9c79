#pragma once

#include <string_view>

namespace bellhop {

/// The kinds of progress that tasks count. The table calls them "Task1" to "Task17". Where a kind says what its data
/// is, only the tasks that name that data count it.
enum class TaskType {
    None,
    /// The need.
    ServeNeed,
    CheckOut,
    Like,
    /// The item.
    UseItem,
    /// Diamonds from anywhere, or gold from a level; the currency's item.
    GainCurrency,
    LoseLevel,
    WatchVideo,
    WinLevel,
    /// The hotel.
    SpendOnUpgrades,
    UseAnyItem,
    Smile,
    LoginDay,
    MatchKey,
    /// The hotel.
    EarnGoldInHotel,
    SpendGold,
    /// The hotel.
    WinLevelInHotel,
    Pay,
};

bool ParseValue(std::string_view text, TaskType& value);

}  // namespace bellhop
