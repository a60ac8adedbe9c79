#pragma once

#include <optional>
#include <string_view>

#include "framework/core/Singleton.h"

namespace bellhop {

/// One link of the day's chain of free diamonds.
struct FreeGift {
    int diamonds = 0;
    /// Seconds from the previous claim, or for the first link from midnight, until it can be claimed.
    int waitSeconds = 0;
};

/// Why the store is being opened.
enum class StorePath { Player = 1, ShortOfDiamonds = 2 };

/// The saved player state that belongs to no one feature: login days, free diamonds, payment history, window marks.
class GlobCompontents : public Singleton<GlobCompontents> {
public:
    void InitData();
    /// Counts a day of play that has begun at midnight while the game runs, and starts the day's free diamonds again,
    /// as the next start of play would.
    void CheckNewDay();

    /// Whether free diamonds can be claimed now.
    bool CheckDailyGiftState() const;
    /// Lights the red dot when the next free diamonds fall due while the game runs. It runs every step.
    void CheckFreeGiftDue();

    /// The link of the chain that is claimed next.
    int GetCurFreeGiftTimes() const;
    std::optional<FreeGift> GetCurFreeGiftCfg() const;

    /// Seconds until it can be claimed; 0 or less when it can be now.
    float GetFreeGiftOverTime() const;
    void ReceivedDailyGift();

    /// The sum of all purchases, in whole currency units.
    int GetTotalConsumRMB() const;

    /// Adds a purchase to that sum.
    void SetConsumRMB(int price);

    /// Whether a product's first-purchase bonus is used up.
    bool CheckFirstRecharge(int productId) const;
    void SetFirstRecharge(int productId);

    /// True until a payment order has been requested.
    bool GetFirstInitOrder() const;

    /// Whether the last purchase lies at most `time` minutes, or else hours, back.
    bool HasPay(int time, bool inMinutes) const;

    /// Marks for things that happen once a day.
    bool CheckTodayComplate(std::string_view mark) const;
    void SaveTodayComplateTime(std::string_view mark);

    /// Marks for windows that open by themselves once after each level; `status` is 1 for opened and 0 for not yet.
    bool CheckCurEixtComplate(std::string_view winName) const;
    void SaveCurEixtComplate(std::string_view winName, int status);

    /// Whether a window must not open by itself at the current level.
    bool CheckNotAutoWin(std::string_view winName) const;

    /// Steps of the queue of windows that open by themselves. Each opens its window when due, and answers whether it
    /// did.
    bool CheckHotelUnlockState();
    bool CheckUpgradeAutoOpen();

    /// Passing a hotel's requirement owes its unlock pop-up and pack until that pop-up shows. The debt is saved with
    /// the progress, so neither a kill nor a return to the hub that opens other windows first can lose it.
    void OweHotelUnlock(int hotel);
    /// The hotel whose pop-up is owed, or 0.
    int OwedHotelUnlock() const;
    void SettleHotelUnlock();

    /// Opens the store, which opens `backWin` again when it closes. In review mode a notice shows instead.
    void OpenStoreWin(StorePath path, std::string_view backWin = {});

private:
    void UpdateContinuityLoginDays();
    void InitFreeGiftData();

    /// Whether the red dot was last told that free diamonds can be claimed.
    bool freeGiftDue_ = false;
};

}  // namespace bellhop
