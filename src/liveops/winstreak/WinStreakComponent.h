#pragma once

#include "framework/core/Singleton.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimerData.h"

namespace bellhop {

struct WinStreakConf;

/// The daily challenge to win main levels in a row. Its three milestones, numbered from 1, go by the day's best streak.
class WinStreakComponent : public Singleton<WinStreakComponent> {
public:
    /// What keeping a broken streak costs.
    struct KeepCost {
        int item = 0;
        int amount = 0;
    };
    static KeepCost CostToKeep();

    void InitData();
    /// Catches up with a day that ended while the game was in the background.
    void OnGameShow();

    /// Whether today's challenge runs.
    bool OpenStatus() const { return openStatus_; }
    /// Today's row; null when there is none.
    const WinStreakConf* CurConf() const { return curWinStreakConf_; }
    /// Whole seconds until midnight; 0 while closed.
    int GetOverTime() const;

    int WinStreakCount() const { return winStreakCount_; }
    /// The count as it stood before a loss, until the offer to keep it has been answered.
    int LastStreakCount() const { return lastStreakCount_; }
    int MaxWinStreakCount() const { return maxWinStreakCount_; }
    /// Whether nothing is left to win or to lose today.
    bool ComplatedAll() const;

    /// A main level was won, and the road has moved on.
    void OnLevelVictory();
    /// A main level was lost or left.
    void ResetWinStreakCount();
    /// Opens the offer to keep a streak that has just been broken; false when there is none to keep.
    bool OfferToKeep();
    /// The two answers to that offer.
    void OnContinueCount() { UpdateWinStreakCount(lastStreakCount_, maxWinStreakCount_); }
    void OnCancelContinue() { UpdateWinStreakCount(0, maxWinStreakCount_); }

    bool CanGetWinStreakReward(int milestone) const;
    bool HasWinStreakReward() const;
    /// Marks a milestone as claimed; granting its pack is up to the caller.
    void SetWinStreakReceiveGiftState(int milestone);

    /// Opens the window, once a day.
    bool AutoOpenWin();

private:
    void StartWinStreak();
    void OpenWinStreak();
    void AddStatusTimer();
    void OnOpenTimeEnd();
    void UpdateWinStreakCount(int count, int max);
    void SetWinStreakCount(int count);
    void ResetWinStreakReivedStatus() { SetReceivedGifts(0); }
    void SetReceivedGifts(int bits);

    bool openStatus_ = false;
    DateTime winStreakEndTime_;
    const WinStreakConf* curWinStreakConf_ = nullptr;
    int winStreakCount_ = 0;
    int lastStreakCount_ = 0;
    int maxWinStreakCount_ = 0;
    /// Bit i is set once milestone i has been claimed.
    int winStreakReceiveGift_ = 0;
    TimerData statusTimer_;
};

}  // namespace bellhop
