/*
 * Tracks offers from locked to unlocked to bought, with the flags saved under the offer's name and
 * the running times in clock_. Offers unlock at start-up, after a level and after a purchase;
 * IsOpen then combines the flags, the precondition and the clock. A payment enters through
 * OnPayEnd, which marks the offer, unlocks those that waited for it, adds the brother bonus and
 * shows the goods. InitData has to run before any payment so that this listener is in place.
 */
#include "shop/giftbag/GiftBagCompontent.h"

#include <algorithm>
#include <vector>

#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/tables/GlobalConfMgr.h"
#include "hub/state/GlobCompontents.h"
#include "level/progress/LevelCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/packs/GiftPackConf.h"
#include "shop/store/StoreConf.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void GiftBagCompontent::InitData() {
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &GiftBagCompontent::OnPayEnd});
    LoadOpenOrder();
    LoadGroup();
    for (const UserPayConf& offer : UserPayConfMgr::Instance().GetAllModel()) {
        if (offer.InThisRun() && CheckGiftBagUnLockStatus(offer.name)) {
            clock_.Resume(offer);
        } else if (offer.level < LevelCompontents::Instance().CurLevel() && CanUnlock(offer)) {
            // Catches up on offers whose level is already behind the player: at level 12 one for
            // level 9 unlocks now, while one for level 12 waits for OnLeaveFight.
            Unlock(offer);
        }
    }
}

void GiftBagCompontent::OnLeaveFight() {
    newGiftId_ = 0;
    showGold_ = false;
    const LevelCompontents& levels = LevelCompontents::Instance();
    // A win has already moved CurLevel() on: after winning level 7 it is 8, so 7 was played; after
    // losing at 7 it is still 7.
    const int playedLevel = levels.isVictory ? levels.CurLevel() - 1 : levels.CurLevel();
    for (const UserPayConf& offer : UserPayConfMgr::Instance().GetAllModel()) {
        if (offer.level == playedLevel && CanUnlock(offer) && Unlock(offer)) {
            // When several offers unlock together, the last in table order is the one kept for
            // opening by itself.
            newGiftId_ = offer.key();
            RememberAsNew(offer);
        }
    }
}

bool GiftBagCompontent::CanUnlock(const UserPayConf& offer) const {
    return offer.InThisRun() && !CheckGiftBagUnLockStatus(offer.name) && CheckPrecd(offer) &&
           OfferClock::CheckTimeConditionTrigger(offer) != OfferClock::Trigger::NotMet;
}

bool GiftBagCompontent::Unlock(const UserPayConf& offer) {
    DataUtils::SaveData(PlayerPrefsKey::GiftBagUnLockStatus, offer.name, 1);
    // For a player who has already paid, a haspay offer is recorded as bought, gets no end time
    // and is reported as not to be shown.
    if (offer.haspay && GlobCompontents::Instance().GetTotalConsumRMB() > 0) {
        SetBuyStatus(offer);
        return false;
    }
    clock_.SetEndTime(offer);
    return true;
}

bool GiftBagCompontent::CheckGiftBagOpenStatus(int id) {
    const UserPayConf* offer = UserPayConfMgr::Instance().GetModel(id);
    return offer && IsOpen(*offer);
}

bool GiftBagCompontent::IsOpen(const UserPayConf& offer) {
    // The clock is asked last because asking can start a live time, which must not happen for a
    // locked or bought offer.
    return !GameStartConfigs::Instance().IsShenHe() && IsAvailable(offer) && clock_.CheckGiftBagOpenTime(offer);
}

bool GiftBagCompontent::IsAvailable(const UserPayConf& offer) const {
    return CheckGiftBagUnLockStatus(offer.name) && !CheckGiftBagBuyStatus(offer) && CheckPrecd(offer);
}

bool GiftBagCompontent::CheckPrecd(const UserPayConf& offer) const {
    if (offer.preconditions <= 0) {
        return true;
    }
    const UserPayConf* required = UserPayConfMgr::Instance().GetModel(offer.preconditions);
    // A missing row fails the condition, and so does a repeatable offer, which never counts as
    // bought.
    return required && CheckGiftBagBuyStatus(*required);
}

bool GiftBagCompontent::CheckGiftBagUnLockStatus(const std::string& name) const {
    return DataUtils::HasKey(PlayerPrefsKey::GiftBagUnLockStatus, name);
}

bool GiftBagCompontent::CheckGiftBagBuyStatus(const UserPayConf& offer) const {
    return !offer.repeatbuy && DataUtils::HasKey(PlayerPrefsKey::GiftBagBuyStatus, offer.name);
}

void GiftBagCompontent::SetBuyStatus(const UserPayConf& offer) {
    if (offer.repeatbuy) {
        clock_.Stop(offer);
    }
    DataUtils::SaveData(PlayerPrefsKey::GiftBagBuyStatus, offer.name, 1);
}

void GiftBagCompontent::OpenWinByConf(const UserPayConf& offer) const {
    if (offer.win == WinName::DoubleGift || offer.win == WinName::oldDoubleGift) {
        WindowMgr::Instance().OpenWin(offer.win);
    } else {
        WindowMgr::Instance().OpenWin(WinName::GiftBag, {&offer});
    }
}

void GiftBagCompontent::OnPayEnd(const Args& args) {
    const UserPayConfMgr& offers = UserPayConfMgr::Instance();
    const auto offer = std::ranges::find(offers.GetAllModel(), args.Get<int>(1), &UserPayConf::storeid);
    if (!args.Get<bool>(0) || offer == offers.GetAllModel().end()) {
        return;
    }
    SetBuyStatus(*offer);
    // Runs after SetBuyStatus so that offers of the last played level with this one as their
    // precondition can unlock at once.
    OnLeaveFight();

    // The payment has granted the store row's goods already; they are only shown here.
    const StoreConf& product = *StoreConfMgr::Instance().GetModel(offer->storeid);
    std::vector<int> items = product.itemId;
    std::vector<int> counts = product.CountsNow();
    const UserPayConf* brother = offer->brother > 0 ? offers.GetModel(offer->brother) : nullptr;
    // The brother bought second pays the bonus, provided its row names the other, as only then is
    // the other already marked. The bonus goes in front of both lists, so an item and its count
    // keep the same index.
    const GiftPackConf* bonus = brother && CheckGiftBagBuyStatus(*brother) ? BrotherBonus() : nullptr;
    if (bonus) {
        bonus->Grant();
        items.insert(items.begin(), bonus->itemid.begin(), bonus->itemid.end());
        counts.insert(counts.begin(), bonus->num.begin(), bonus->num.end());
    }
    DataCollectMgr::Instance().CollectResourceGet(items, counts, "礼包购买", "礼包购买_" + product.des);
    DisplayItemWin::Open(std::move(items), std::move(counts));
    EvtManager::Instance().DispatchEvent(EvtName::OnBuyGiftBag);
}

const GiftPackConf* GiftBagCompontent::BrotherBonus() {
    return GiftPackConfMgr::Instance().GetModel(GlobalConfMgr::Instance().GetText(GlobalId::DoubleGiftPack));
}

}  // namespace bellhop
