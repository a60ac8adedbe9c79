/*
 * Loads the layout that an offer names, fills it with the price and items of its store row, and
 * handles buying and closing. Layouts are kept by address, so offers with the same address share
 * one, and a load may finish after the player has moved on. Both ways of getting a layout, from
 * the map or from a load, end in ShowLayout(), which reads the offer and store row that OnShow()
 * set. The window also depends on whether the offer list shows: that decides which backdrop is
 * used and whether the window is disposed of after hiding.
 */
#include "shop/giftbag/GiftBagWin.h"

#include <fmt/format.h>

#include "engine/clip/ClipPlayer.h"
#include "engine/controls/Button.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "framework/resources/ResMgr.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/ShopTexts.h"
#include "shop/giftbag/GiftBagCloseSureWin.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "shop/giftbag/OfferWindows.h"
#include "shop/store/StoreConf.h"
#include "ui/items/BaseItem.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr std::string_view kBackdropFade = "BackMaskShow";

// The layouts differ in which labels they have; one that is missing is passed over.
void SetOptionalText(Node& layout, std::string_view path, std::string text) {
    if (auto* label = layout.Get<Label>(path)) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void GiftBagWin::AddListener() {
    AddListen(EvtName::OnPayEnd, {this, &GiftBagWin::OnPayEnd});
}

void GiftBagWin::OnShow() {
    WindowBase::OnShow();
    // Clears the closing clip that CloseForSure() may have set, which belongs to the layout of an
    // earlier showing.
    SetHideClip(nullptr, {});
    ShowListBackdrop();
    if (layout_) {
        layout_->SetActive(false);
    }
    userpayConf_ = winDatas.Get<const UserPayConf*>(0);
    storeConf_ = userpayConf_ ? StoreConfMgr::Instance().GetModel(userpayConf_->storeid) : nullptr;
    if (!storeConf_) {
        Hide();
        return;
    }
    const std::string address = userpayConf_->win;
    // The null entry marks a load under way, so showing the same address again does not start a
    // second one. In that case nothing happens here, and OnLayoutLoaded() shows the layout on
    // arrival.
    const auto [known, isNew] = giftWins_.try_emplace(address);
    if (isNew) {
        const auto arrived = [this, address](Node* layout) { OnLayoutLoaded(address, layout); };
        ResMgr::Instance().InstantiateAsync(address, {this, arrived}, &Transform());
    } else if (known->second) {
        ShowLayout(*known->second);
    }
}

void GiftBagWin::ShowListBackdrop() {
    // Beside the list one backdrop stays while the layouts change, so that the hub does not flash through.
    Node& backdrop = *Child("maskAni");
    // Read before the state changes, since it tells a backdrop that was already there from one
    // that has just appeared and needs its fade.
    const bool wasShown = backdrop.Active();
    backdrop.SetActive(OfferWindows::ListShows());
    ClipPlayer& fade = *backdrop.Require<ClipPlayer>();
    if (wasShown) {
        // A quick change of offer cuts the fade short.
        fade.Sample(kBackdropFade, fade.Length(kBackdropFade));
    } else if (backdrop.Active()) {
        fade.Play(kBackdropFade);
    }
}

void GiftBagWin::OnLayoutLoaded(const std::string& address, Node* layout) {
    // The player may have closed the window or chosen another offer during the load. Another offer
    // with the same address still counts as wanted, and gets its own prices because ShowLayout()
    // reads the current row.
    const bool wanted = IsShow() && userpayConf_->win == address;
    if (!layout || !wanted) {
        // Without its entry the address is loaded afresh next time; a null left behind would look
        // like a load that is still under way.
        giftWins_.erase(address);
        ResMgr::Instance().UnLoadInstance(layout);
        if (wanted) {
            Hide();
        }
        return;
    }
    giftWins_[address] = layout;
    // The handlers are added here, once for each loaded layout. In ShowLayout() they would pile up
    // with every showing, and one click would pay several times.
    layout->Require<Button>("content/btnClose")->onClick.Add({this, &GiftBagWin::OnClickClose});
    layout->Require<Button>("content/btnShop")->onClick.Add({this, &GiftBagWin::OnClickBuy});
    ShowLayout(*layout);
}

void GiftBagWin::ShowLayout(Node& layout) {
    layout_ = &layout;
    layout.SetActive(true);
    layout.Require<ClipPlayer>()->Play("popOpenWin");
    // Beside the list the shared backdrop already covers the hub, so the layout's own mask is used
    // only without the list.
    layout.At("mask").SetActive(!OfferWindows::ListShows());
    ShowPrices();
    BaseItem::FillRow(layout.At("content/itemRoot"), storeConf_->itemId, storeConf_->num);
    if (Node* countdown = layout.Find("content/txtCountDown")) {
        countdown->SetActive(userpayConf_->livetime > 0);
    }
    if (userpayConf_->livetime > 0) {
        AddSecondsUpdateTimer();
    }
}

void GiftBagWin::ShowPrices() const {
    layout_->Require<Label>("content/btnShop/txtCost")->SetText(storeConf_->PriceText());
    SetOptionalText(*layout_, "content/txtPresentPrice", storeConf_->PriceText());
    SetOptionalText(*layout_, "content/txtOriginalPrice",
                    StringConfMgr::GetLanguage(Text::StorePrice, storeConf_->originalPrice));
    SetOptionalText(*layout_, "content/discountTitle/discount",
                    fmt::format("{}{}", storeConf_->PriceInTenths(), StringConfMgr::GetLanguage(Text::DiscountSuffix)));
}

void GiftBagWin::SecondsUpdate() {
    SetOptionalText(*layout_, "content/txtCountDown", OfferWindows::TimeLeft(*userpayConf_));
}

void GiftBagWin::OnClickBuy() const {
    SDKMgr::Instance().Pay(storeConf_->id, 1);
}

void GiftBagWin::OnPayEnd(const Args& args) {
    // A payment that did not succeed leaves the window open for another try.
    if (args.Get<bool>(0)) {
        Hide();
    }
}

void GiftBagWin::OnClickClose() {
    if (userpayConf_->closesure <= 0) {
        CloseForSure();
    } else if (auto* ask =
                   dynamic_cast<GiftBagCloseSureWin*>(WindowMgr::Instance().OpenWin(WinName::GiftBagCloseSure))) {
        ask->SetYesBack({this, &GiftBagWin::CloseForSure});
    }
}

void GiftBagWin::CloseForSure() {
    // A late payment may have closed the window behind the question.
    if (!IsShow()) {
        return;
    }
    // The clip has to be set before Hide(). A close after payment does not come through here, so
    // it sets no clip and reports no SelfClose.
    SetHideClip(layout_->Require<ClipPlayer>(), "popCloseWin");
    OfferWindows::Close(WinName::GiftBagList);
    OfferWindows::Close(WinName::DoubleGift);
    Hide();
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfClose, storeConf_->des);
}

void GiftBagWin::OnHideAniComplate() {
    if (layout_) {
        layout_->SetActive(false);
    }
    WindowBase::OnHideAniComplate();
    // While the list shows, the window and its loaded layouts are kept for the next offer.
    // Disposal comes last, and no member is touched after it.
    if (!OfferWindows::ListShows()) {
        WindowMgr::Instance().DisposWin(Name());
    }
}

}  // namespace bellhop
