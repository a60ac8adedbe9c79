/*
 * Ties a hub button to the ungrouped offer whose key is the button's parameter, opening its window
 * on a click and showing its icon and countdown.
 */
#include "shop/giftbag/OfferButton.h"

#include "framework/events/EvtName.h"
#include "hub/feature/FunctionOpenCheck.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/giftbag/GiftBagCompontent.h"

namespace bellhop {

OfferButton::OfferButton(FunctionOpenCheck& owner) : FeatureButton(owner) {
    button.Listen(EvtName::OnBuyGiftBag, {&button, &FunctionOpenCheck::UpdateStatus});
}

const UserPayConf* OfferButton::Offer() const {
    return UserPayConfMgr::Instance().GetModel(button.param);
}

bool OfferButton::Open() const {
    // Offer() is null for an unknown key, so it is tested before IsGrouped(). The other methods
    // dereference it untested and rely on this check having passed.
    return FeatureButton::Open() && Offer() && !Offer()->IsGrouped();
}

void OfferButton::OnClick() {
    GiftBagCompontent::Instance().OpenWinByConf(*Offer());
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfOpen, Offer()->Title());
}

void OfferButton::Refresh() {
    const UserPayConf& offer = *Offer();
    // An offer without a time limit skips this test, as its remaining time says nothing about
    // whether it is open.
    if (offer.livetime > 0 && OverTime() <= 0) {
        button.Hide();
        return;
    }
    if (offer.HasAnimatedIcon()) {
        button.ShowIcon(offer.iconasset, offer.iconani);
    }
    if (offer.livetime > 0) {
        button.StartCountdown();
    }
}

float OfferButton::OverTime() const {
    return static_cast<float>(GiftBagCompontent::Instance().GetGiftBagOverTime(*Offer()));
}

}  // namespace bellhop
