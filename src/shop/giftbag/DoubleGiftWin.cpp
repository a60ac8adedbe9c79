/*
 * Sells two offers in one window, each button paying for its own store row through SDKMgr.
 * CacheComponent binds both from the tables. The result of a payment comes back as the OnPayEnd
 * event, after which the buttons and bonus marks are redrawn from GiftBagCompontent, and the
 * window hides once both are bought. Whether the GiftBag window was showing at the opening is kept
 * in isGroupChange_, which decides the closing clip and whether the window is disposed of.
 */
#include "shop/giftbag/DoubleGiftWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/data/ContentError.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "shop/giftbag/OfferWindows.h"
#include "shop/packs/GiftPackConf.h"
#include "shop/store/StoreConf.h"
#include "ui/items/BaseItem.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void DoubleGiftWin::CacheComponent() {
    WindowBase::CacheComponent();
    gifts_ = {BindGift(OfferKey::FirstOfDouble, "content/btnGift1", "txtGotNum1", "content/txtOriginalPriceOne"),
              BindGift(OfferKey::SecondOfDouble, "content/btnGift2", "txtGotNum2", "content/txtOriginalPriceTwo")};
    BaseItem::FillRow(*Child("content/btnGift2/itemRoot"), gifts_[1].product->itemId, gifts_[1].product->num);
    const GiftPackConf* bonus = GiftBagCompontent::BrotherBonus();
    UIExp::setText(Widget<Label>("content/ZImage/txtGift3"), bonus && !bonus->num.empty() ? bonus->num[0] : 0);
    BindClose();
}

DoubleGiftWin::Gift DoubleGiftWin::BindGift(int offerKey, std::string_view button, std::string_view count,
                                            std::string_view price) {
    const UserPayConf* offer = UserPayConfMgr::Instance().GetModel(offerKey);
    const StoreConf* product = offer ? StoreConfMgr::Instance().GetModel(offer->storeid) : nullptr;
    // Failing here means that each stored Gift has an offer and a product, which the other methods
    // dereference unchecked.
    if (!product) {
        throw ContentError(fmt::format("the double offer needs offer {} and its store row", offerKey));
    }
    UIExp::setText(Child(button)->Require<Label>(count), product->HeadlineCount());
    Widget<Label>(price)->SetText(product->PriceText());
    return {offer, product, BindButton(button, {this, [product] { SDKMgr::Instance().Pay(product->id, 1); }})};
}

void DoubleGiftWin::AddListener() {
    AddListen(EvtName::OnPayEnd, {this, &DoubleGiftWin::OnPayEnd});
}

void DoubleGiftWin::OnShow() {
    WindowBase::OnShow();
    SetGroupChange(WindowMgr::Instance().HasShow(WinName::GiftBag));
    UpdateBuyStatus();
    AddSecondsUpdateTimer();
}

void DoubleGiftWin::SetGroupChange(bool change) {
    isGroupChange_ = change;
    SetHideClip(aniWin, change ? "" : "popCloseWin");
}

int DoubleGiftWin::BoughtCount() const {
    return static_cast<int>(std::ranges::count_if(
        gifts_, [](const Gift& gift) { return GiftBagCompontent::Instance().CheckGiftBagBuyStatus(*gift.offer); }));
}

void DoubleGiftWin::UpdateBuyStatus() {
    for (const Gift& gift : gifts_) {
        const bool bought = GiftBagCompontent::Instance().CheckGiftBagBuyStatus(*gift.offer);
        UIUtils::SetGray(gift.button->node(), bought);
        gift.button->interactable = !bought;
    }
    // The marks count purchases and do not name them: buying only the second gift lights the first
    // mark, and the second mark needs both.
    Child("content/ZImage/objBuyStatus1")->SetActive(BoughtCount() >= 1);
    Child("content/ZImage/objBuyStatus2")->SetActive(BoughtCount() >= 2);
}

void DoubleGiftWin::SecondsUpdate() {
    // The first offer's clock stands for both.
    Widget<Label>("content/txtCountDown")->SetText(OfferWindows::TimeLeft(*gifts_[0].offer));
    if (GiftBagCompontent::Instance().GetGiftBagOverTime(*gifts_[0].offer) <= 0) {
        UpdateBuyStatus();
    }
}

void DoubleGiftWin::OnPayEnd(const Args& args) {
    // The model has listened since the start of play, so it has marked the purchase by now.
    UpdateBuyStatus();
    // A failed payment still refreshes the buttons, but only a successful one that completes the
    // pair hides the window.
    if (args.Get<bool>(0) && BoughtCount() == std::ssize(gifts_)) {
        Hide();
    }
}

void DoubleGiftWin::OnClickClose() {
    OfferWindows::Close(WinName::GiftBagList);
    OfferWindows::Close(WinName::GiftBag);
    // Cleared before Hide() so that the closing clip is set and the window is disposed of
    // afterwards, even if it had taken the place of another offer.
    SetGroupChange(false);
    Hide();
}

void DoubleGiftWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    if (!isGroupChange_) {
        WindowMgr::Instance().DisposWin(Name());
    }
    // Uses a constant name, so no member of this window is needed after DisposWin.
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfClose, WinName::DoubleGift);
}

}  // namespace bellhop
