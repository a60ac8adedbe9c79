#pragma once

namespace bellhop {

/// The keys of the red dots that tell the player that something is waiting.
enum class RedPointEvt {
    /// Only as a request: every key but TodayTask.
    All,
    Achievement,
    HotelProfit,
    DailyGift,
    WinStreak,
    SavingPot,
    TodayTask,
    /// The settings have never been seen.
    System,
    BattlePass,
    ComeBack,
    League,
    Mail,
    /// Today's sign-in is still to be made.
    Sign,
};

}  // namespace bellhop
