#pragma once

#include <optional>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimerData.h"

namespace bellhop {

class Args;

/// The saving pot: won levels drop diamonds into it, and from a threshold on it is sold with all that it holds. A pot
/// lasts a fixed time; after a random gap an empty one opens.
class SavingPotComponent : public Singleton<SavingPotComponent> {
public:
    /// The diamonds that one victory can add, both ends included.
    struct Range {
        int min = 0;
        int max = 0;
    };

    void InitData();

    /// Brings the cycle up to date with the clock and the player's progress.
    void StartSavingPot();
    /// Adds one victory's diamonds.
    void AddDiamon();
    /// The step of the queue of windows that open by themselves: reveals the very first pot.
    bool ShowSavingPot();

    bool IsOpen() const { return isOpen_; }
    void SetSavingPotOpen(bool open) { isOpen_ = open; }
    /// The very first pot runs and has not been revealed yet.
    bool IsFirstOpen() const { return firstOpen_; }
    void SetFirstOpen(bool first) { firstOpen_ = first; }
    bool IsBuy() const { return isBuy_; }
    /// Whether the hub shows the pot.
    bool OnDisplay() const { return isOpen_ && !firstOpen_ && !isBuy_; }
    /// Whether the next victory is worth announcing as a gain for the pot.
    bool IsFilling() const { return isOpen_ && !isBuy_ && !JudgeMaxDiamon(); }
    bool CanBuy() const { return isOpen_ && !isBuy_ && saveDiamonNum_ >= BuyThreshold(); }
    bool JudgeMaxDiamon() const { return saveDiamonNum_ >= Cap(); }

    int GetDiamonNum() const { return saveDiamonNum_; }
    /// What the last victory added.
    int GetAddDiamonNum() const { return randomDiamonNum_; }
    Range GetAddDianmondRange() const;
    int BuyThreshold() const;
    int Cap() const;
    int StoreId() const;
    std::string GetSavingProgressText() const;
    /// Seconds until the pot ends, negative once it has; 0 when none is open.
    int GetSavingPotOverTime() const;

    void ResetSaveDiamonNum() { SetDiamonNum(0); }

private:
    void OpenPot();
    void SetDiamonNum(int num);
    void SetBuy(bool bought);
    void WaitUntil(DateTime time, void (SavingPotComponent::*then)());
    void OnPotEnded();
    void OnNextPotDue();
    void OnPayEnd(const Args& args);

    /// Nothing until the first pot has opened.
    std::optional<DateTime> endTime_;
    DateTime nextTime_;
    int saveDiamonNum_ = 0;
    int randomDiamonNum_ = 0;
    bool isBuy_ = false;
    bool firstOpen_ = false;
    bool isOpen_ = false;
    TimerData statusTimer_;
};

}  // namespace bellhop
