#pragma once

#include <cstdint>
#include <string_view>

namespace bellhop {

enum class SaveType { Int, String };

/// What a value of the cloud record must be before it is merged. Another device wrote it, or a server that may lie, so
/// only what the game can hold is taken.
enum class CloudValue : std::uint8_t {
    /// The record neither carries it nor takes it: only the device keeps it.
    NotMerged,
    /// An integer, zero or more.
    Count,
    /// 0 or 1.
    Flag,
    /// A stored time, "yyyyMMddHHmmss", or nothing.
    Time,
    /// An id or a name, as long as a name may be.
    ShortText,
    /// A list that its model reads, as long as the longest that it writes may be.
    LongText,
    /// The text "1".
    Mark,
    // Integers that only the tables can tell true; they come last.
    /// 1 up to the highest level of the installation that the key names.
    InstallationLevel,
    /// 0 for a closed hotel, else a main level of the hotel that the key names or the one past its last.
    MainProgress,
    /// A spur level of a hotel, or the one past its last.
    SpurProgress,
    /// 0, or a hotel.
    HotelOrNone,
    /// 0, or a spur level.
    SpurLevelOrNone,
    /// 0, or the id of a row of the table.
    WinStreakRow,
    BattlePassRow,
    LeagueRow,
    /// A battle-pass level, up to the highest whose claim lists the record still takes.
    PassLevel,
    /// A tier of the league, from 1.
    LeagueTier,
    /// A streak of wins, up to the longest that a row of the win streak asks for.
    WinStreakStep,
    /// A day of the sign-in cycle that has been signed, 0 for none.
    SignDay,
    /// A step of the daily tasks' week ladder, from 0.
    LadderStep,
};

/// What follows the "_" of a per-id key.
enum class CloudId : std::uint8_t { None, Hotel, Installation, Task, Item, GiftCode, ComeBackReward };

/// The period of a stored next reset or end, which only the tables know: how far ahead of the clock it may truly lie.
enum class TimePeriod : std::uint8_t {
    /// A day: the daily resets and the contests of a day.
    Day,
    /// A day and the wait of the free gifts' first: the next free gift, which after the day's last is tomorrow's first.
    FreeGiftChain,
    /// The recovery of one point of energy.
    EnergyRecovery,
    /// The saving pot's opening.
    SavingPotOpen,
    /// The saving pot's opening and the longest wait for the next.
    SavingPotCycle,
    /// The profit of the hotel that the key names.
    HotelProfit,
    /// The longest delivery of the installation that the key names.
    Delivery,
    /// The longest season of the battle pass.
    BattlePassSeason,
};

/// Describes one key of the save.
struct DataKey {
    std::string_view key;
    SaveType localSaveType;
    /// The key belongs to the cloud record, so writing it stamps the change time.
    bool saveServer;
    CloudValue cloudValue = CloudValue::NotMerged;
    /// What the key's id is, for a key that holds one value per object.
    CloudId cloudId = CloudId::None;

    /// Whether the cloud record carries the key; the same mark decides whether a record's value of it is taken.
    constexpr bool InRecord() const { return saveServer && cloudValue != CloudValue::NotMerged; }
};

}  // namespace bellhop
