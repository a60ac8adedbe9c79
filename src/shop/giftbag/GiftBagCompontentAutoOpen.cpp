// Which offer, if any, opens by itself on a return to the hub.

#include <algorithm>
#include <vector>

#include "framework/core/GameStartConfigs.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/tables/GlobalConfMgr.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "hub/feature/FunctionOpenConf.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "shop/store/GoldTrack.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// The gold track introduces itself when the player stands this many levels past the one that opens the pass.
constexpr int kGoldIntroductionLevels = 2;

const std::vector<int>& OpenOrder() {
    return GlobalConfMgr::Instance().GetInts(GlobalId::GiftBagOpenOrder);
}

bool InOpenOrder(int index) {
    // The gold track's place, -1, falls outside, which is how the callers tell it from an offer's.
    return index >= 0 && index < std::ssize(OpenOrder());
}

}  // namespace

void GiftBagCompontent::LoadOpenOrder() {
    const int saved = DataUtils::GetIntData(PlayerPrefsKey::GiftBagOpenIndex, kGoldTurn);
    nextOrderIndex_ = InOpenOrder(saved) ? saved : kGoldTurn;
}

void GiftBagCompontent::SaveOpenOrder() const {
    DataUtils::SaveData(PlayerPrefsKey::GiftBagOpenIndex, nextOrderIndex_);
}

void GiftBagCompontent::AddNextOrderIndex() {
    // With three offers the turns run -1, 0, 1, 2 and back to -1, or back to 0 when the gold track
    // is not on sale.
    if (!InOpenOrder(++nextOrderIndex_)) {
        nextOrderIndex_ = GoldTrack::Instance().OnSale() ? kGoldTurn : 0;
    }
}

bool GiftBagCompontent::LostEnough() const {
    return levelFailNum >= GlobalConfMgr::Instance().GetInt(GlobalId::GiftBagFailInterval);
}

bool GiftBagCompontent::AutoOpenWin() {
    if (showGold_ || GameStartConfigs::Instance().IsShenHe()) {
        return false;
    }
    // An offer unlocked by the last level goes ahead of the order and leaves the place in it
    // unchanged.
    if (newGiftId_ > 0 && CheckGiftBagOpenStatus(newGiftId_)) {
        AutoOpen(*UserPayConfMgr::Instance().GetModel(newGiftId_));
        return true;
    }
    if (nextOrderIndex_ == kGoldTurn && !GoldTrack::Instance().OnSale()) {
        nextOrderIndex_ = 0;
    }
    // A return from a level goes on to the order only after a loss that fills the interval; other
    // entries skip this test. The count starts again even if no offer turns out to be open.
    if (LevelMgr::Instance().enterMainStatus == EnterMainStatus::FromLevel) {
        if (LevelCompontents::Instance().isVictory || !LostEnough()) {
            return false;
        }
        levelFailNum = 0;
    }
    return AutoOpenNextInOrder();
}

bool GiftBagCompontent::AutoOpenNextInOrder() {
    const Offers listed = GetCurGroupGift();
    // At most one round is tried, and the gold turn ends it early. With four closed offers and the
    // index at 2, slots 2 and 3 are tried and the search stops at the gold track; when that is not
    // on sale, it wraps and tries 0 and 1 too.
    for (std::size_t tried = 0; tried < OpenOrder().size() && InOpenOrder(nextOrderIndex_); ++tried) {
        const int key = OpenOrder()[static_cast<std::size_t>(nextOrderIndex_)];
        // Moves on before the checks, so that an offer passed over does not hold up the order.
        AddNextOrderIndex();
        const UserPayConf* offer = UserPayConfMgr::Instance().GetModel(key);
        if (!offer || !IsOpen(*offer) || (offer->IsGrouped() && std::ranges::count(listed, offer) == 0)) {
            continue;
        }
        AutoOpen(*offer);
        if (key == OfferKey::FirstOfDouble) {
            // The next slot is its brother's, which has just been shown beside it.
            AddNextOrderIndex();
        }
        SaveOpenOrder();
        return true;
    }
    return false;
}

void GiftBagCompontent::AutoOpen(const UserPayConf& offer) const {
    OpenWinByConf(offer);
    DataCollectMgr::Instance().CollectWin(WinStatus::AutoOpen, offer.Title());
}

bool GiftBagCompontent::GoldIsDue() const {
    const EnterMainStatus entry = LevelMgr::Instance().enterMainStatus;
    if (entry != EnterMainStatus::FromLevel) {
        return entry == EnterMainStatus::Login && nextOrderIndex_ == kGoldTurn;
    }
    const LevelCompontents& levels = LevelCompontents::Instance();
    if (!levels.isVictory) {
        return nextOrderIndex_ == kGoldTurn && LostEnough();
    }
    const FunctionOpenConf* pass = FunctionOpenCompontents::Instance().GetConf(FunctionOpenType::BattlePass);
    // A win ignores the turn and matches one level exactly: with a limit of 10 the track is due at
    // level 12.
    return pass && levels.CurLevel() == pass->limit + kGoldIntroductionLevels;
}

bool GiftBagCompontent::AutoOpenGold() {
    if (!GoldTrack::Instance().OnSale() || GameStartConfigs::Instance().IsShenHe() || !GoldIsDue()) {
        return false;
    }
    levelFailNum = 0;
    // Keeps AutoOpenWin from opening an offer as well until OnLeaveFight clears it.
    showGold_ = true;
    // Opened on its own turn, the track hands over to slot 0; opened after a win while an offer is
    // next, it leaves that place alone.
    if (nextOrderIndex_ == kGoldTurn) {
        nextOrderIndex_ = 0;
        SaveOpenOrder();
    }
    WindowMgr::Instance().OpenWin(WinName::BattlePassGold);
    DataCollectMgr::Instance().CollectWin(WinStatus::AutoOpen, WinName::BattlePassGold);
    return true;
}

}  // namespace bellhop
