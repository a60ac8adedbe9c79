#pragma once

#include <string>

#include "framework/core/Singleton.h"
#include "shop/giftbag/OfferClock.h"
#include "shop/giftbag/UserPayConf.h"

namespace bellhop {

class Args;
struct GiftPackConf;

/// The limited-time offers: when each unlocks and is open, which the hub lists, and which opens by itself.
class GiftBagCompontent : public Singleton<GiftBagCompontent> {
public:
    void InitData();

    /// Unlocks the offers of the main level that has just been won or lost.
    void OnLeaveFight();

    /// Whether the offer of that key can be bought now. Asking starts a live time that is due.
    bool CheckGiftBagOpenStatus(int id);
    /// An offer that can be bought repeatedly never counts as bought.
    bool CheckGiftBagBuyStatus(const UserPayConf& offer) const;
    bool CheckGiftBagUnLockStatus(const std::string& name) const;
    /// Seconds left; 0 or less when there are none.
    int GetGiftBagOverTime(const UserPayConf& offer) const { return clock_.SecondsLeft(offer); }

    void OpenWinByConf(const UserPayConf& offer) const;

    /// The pack for buying both of two brothers; null when the tables have none.
    static const GiftPackConf* BrotherBonus();

    /// The hub's offer list: the open offers of the current group, then those of other groups that have unlocked
    /// lately. Of two brothers it holds only the first.
    Offers GetCurGroupGift();
    /// Moves on to another group, and starts its offers again, when that list is empty.
    void UpdateGiftGroupId();

    /// Steps of the queue of windows that open by themselves. The offers and the battle pass's gold track take turns.
    bool AutoOpenWin();
    bool AutoOpenGold();

    /// Main levels lost since something last opened by itself.
    int levelFailNum = 0;

private:
    /// The place of the gold track in the open order.
    static constexpr int kGoldTurn = -1;
    static constexpr int kFirstGroup = 1;

    bool IsOpen(const UserPayConf& offer);
    /// Unlocked, not bought, and its precondition holds.
    bool IsAvailable(const UserPayConf& offer) const;
    bool CheckPrecd(const UserPayConf& offer) const;
    bool CanUnlock(const UserPayConf& offer) const;
    /// False when the player is not to see the offer.
    bool Unlock(const UserPayConf& offer);
    void SetBuyStatus(const UserPayConf& offer);
    void OnPayEnd(const Args& args);

    void LoadGroup();
    void RememberAsNew(const UserPayConf& offer);
    bool ResetGroupTime(int groupId);

    void LoadOpenOrder();
    void SaveOpenOrder() const;
    void AddNextOrderIndex();
    bool LostEnough() const;
    bool GoldIsDue() const;
    bool AutoOpenNextInOrder();
    void AutoOpen(const UserPayConf& offer) const;

    OfferClock clock_;
    int curGiftGroupIndex_ = kFirstGroup;
    int nextOrderIndex_ = kGoldTurn;
    /// The offer that the last level unlocked; 0 for none.
    int newGiftId_ = 0;
    /// The gold track has opened by itself since the last level.
    bool showGold_ = false;
};

}  // namespace bellhop
