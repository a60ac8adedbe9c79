#pragma once

#include <string_view>

namespace bellhop {

/// The kinds of progress that tasks count. The table names them by number, code by what they count. Where a kind says
/// what its data is, only the tasks that name that data count it.
enum class TaskType {
    None,
    // clang-format off
    Task1, Task2, Task3, Task4, Task5, Task6, Task7, Task8, Task9,
    Task10, Task11, Task12, Task13, Task14, Task15, Task16, Task17,
    // clang-format on

    /// The need.
    ServeNeed = Task1,
    CheckOut = Task2,
    Like = Task3,
    /// The item.
    UseItem = Task4,
    /// Diamonds from anywhere, or gold from a level; the currency's item.
    GainCurrency = Task5,
    LoseLevel = Task6,
    WatchVideo = Task7,
    WinLevel = Task8,
    /// The hotel.
    SpendOnUpgrades = Task9,
    UseAnyItem = Task10,
    Smile = Task11,
    LoginDay = Task12,
    MatchKey = Task13,
    /// The hotel.
    EarnGoldInHotel = Task14,
    SpendGold = Task15,
    /// The hotel.
    WinLevelInHotel = Task16,
    Pay = Task17,
};

bool ParseValue(std::string_view text, TaskType& value);

}  // namespace bellhop
