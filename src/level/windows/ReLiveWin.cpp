/*
 * Leads from a failed level to a revive or to giving up. OnShow names the failure and starts a
 * timer, after which ShowReliveContent either passes the level on to another ending or prices two
 * offers. The first offer lives in price_, the second in product_, where null means a video; the
 * click handlers rely on both having been set. Each successful path ends in Revive, which hides
 * the window before FightLogic continues the level.
 */
#include "level/windows/ReLiveWin.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/state/GlobCompontents.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "level/windows/LevelConditions.h"
#include "level/windows/ReliveCards.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/ads/AdMgr.h"
#include "shop/store/StoreConf.h"
#include "ui/items/ItemDisplay.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/AutoSizeImage.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kFailTipSeconds = 2;
constexpr std::string_view kReviveReason = "复活";

/// The lists of GlobalConfMgr::GetReLiveCost.
enum ReviveCostList { kDiamondCosts, kCoinCosts };
/// The entries of GlobalConfMgr::GetDefultMoneyReliveLevel.
enum ReviveLimit { kFirstReviveLevel, kPayersOnlyLevel, kPayerHours };

// A reason outside the table of rules means that the target was missed.
int FailureText(FailCondition reason) {
    const auto rule = std::ranges::find(kLevelConditions, reason, &LevelCondition::condition);
    return rule == kLevelConditions.end() ? Text::TargetMissed : rule->brokenText;
}

// Picks the product in PaidOffer and hides the sign on the money button once a revive has been
// bought.
bool HasBoughtRevive() {
    return DataUtils::GetIntData(PlayerPrefsKey::OneYuanRlive) != 0;
}

}  // namespace

void ReLiveWin::CacheComponent() {
    WindowBase::CacheComponent();
    objReliveTip_ = Child("objReliveTip");
    imgFailIcon_ = Widget<Image>("objReliveTip/imgFailIcon");
    txtFailDes_ = Widget<Label>("objReliveTip/txtFailDes");
    objReliveContent_ = Child("objReliveContent");
    imgCostIcon_ = Widget<AutoSizeImage>("objReliveContent/btnDiamondRelive/imgCostIcon");
    txtMoney_ = Widget<Label>("objReliveContent/btnDiamondRelive/txtMoney");
    pricePlate_ = Child("objReliveContent/btnDiamondRelive/plate");
    objReliveAd_ = Child("objReliveContent/objReliveAd");
    objReliveMoney_ = Child("objReliveContent/objReliveMoney");
    txtRMB_ = objReliveMoney_->Require<Label>("btnMoneyRelive/txtRMB");
    objSign_ = &objReliveMoney_->At("btnMoneyRelive/objSign");

    BindButton("objReliveContent/btnDiamondRelive", {this, &ReLiveWin::OnClickDiamondRelive});
    BindButton("objReliveContent/objReliveAd/btnAdRelive", {this, &ReLiveWin::OnClickAdRelive});
    BindButton("objReliveContent/objReliveMoney/btnMoneyRelive", {this, &ReLiveWin::OnClickMoneyRelive});
    BindButton("objReliveContent/btnCloseRelive", {this, &ReLiveWin::OnClickCloseRelive});
}

void ReLiveWin::AddListener() {
    // Diamonds bought in the store while this window is open change the price's colour at once.
    AddListen(EvtName::OnItemNumChanged, {this, &ReLiveWin::ColourPrice});
}

void ReLiveWin::OnShow() {
    WindowBase::OnShow();
    SoundMgr::Instance().PlaySound(Sound::ReviveOffer);
    const LevelCompontents& level = LevelCompontents::Instance();
    UIExp::setSprite(imgFailIcon_, level.GetConditionIcon(level.failReason, /*kept=*/false));
    txtFailDes_->SetText(StringConfMgr::GetLanguage(FailureText(level.failReason)));
    objReliveTip_->SetActive(true);
    // Ignores the time scale, so the offers appear even while the game's time stands still.
    tipTimer_ =
        TimerMgr::Instance().AddTimer(kFailTipSeconds, {this, &ReLiveWin::ShowReliveContent}, /*byScale=*/false);
}

void ReLiveWin::OnHide() {
    WindowBase::OnHide();
    // Hidden during the tip, the window must not bring up the offers later. Hiding both panels
    // lets the next opening start with the tip alone.
    tipTimer_.Reset();
    objReliveTip_->SetActive(false);
    objReliveContent_->SetActive(false);
}

void ReLiveWin::ShowReliveContent() {
    const LevelCompontents& level = LevelCompontents::Instance();
    // Spur levels get no revive offer and go straight to their own fail window.
    if (level.IsSpurLevel()) {
        Hide();
        WindowMgr::Instance().OpenWin(WinName::SpurLevelFail);
        return;
    }
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    // The first failure reads entry 0. A failNum of 0 would wrap to a huge index, which the size
    // test below turns away.
    const auto failureIndex = static_cast<std::size_t>(level.failNum - 1);
    // The list of diamond costs also limits the revives: with 3 entries, the fourth failure gets
    // no offer. FirstOfferPrice depends on this test, as it reads that list without one of its
    // own.
    if (failureIndex >= global.GetReLiveCost(kDiamondCosts).size() ||
        level.CurLevel() < global.GetDefultMoneyReliveLevel()[kFirstReviveLevel]) {
        // Taken as if the player had declined, so the level ends in the same way.
        OnClickCloseRelive();
        return;
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::TeShuYinDao, Name());

    price_ = FirstOfferPrice(failureIndex);
    ShowPrice();
    // Kept for the whole offer, because OnClickMoneyRelive and OnPayEnd read the product's id from
    // it.
    product_ = PaidOffer();
    ShowReliveCards(*objReliveContent_, level.ReliveCf(level.failReason), IsConditionFailure(level.failReason),
                    /*paid=*/product_ != nullptr);
    objReliveAd_->SetActive(product_ == nullptr);
    objReliveMoney_->SetActive(product_ != nullptr);
    UIExp::setText(txtRMB_, product_ ? product_->price : 0);
    objSign_->SetActive(!HasBoughtRevive());
    // The panel appears only after its parts are filled, and the tip gives way last.
    objReliveContent_->SetActive(true);
    objReliveTip_->SetActive(false);
}

// Tries the cheapest way first: free until the free revive has been taken once, then revive coins
// if enough are held, then diamonds.
ReLiveWin::Price ReLiveWin::FirstOfferPrice(std::size_t failureIndex) {
    if (!DataUtils::HasKey(PlayerPrefsKey::ZuanShiRlive)) {
        return {};
    }
    const auto& coins = GlobalConfMgr::Instance().GetReLiveCost(kCoinCosts);
    // The coin list may be shorter than the diamond list; failures beyond its end cost diamonds.
    if (failureIndex < coins.size() &&
        ItemComponent::Instance().GetItemNum(ItemId::ReviveCoin) >= coins[failureIndex]) {
        return {ItemId::ReviveCoin, coins[failureIndex]};
    }
    return {ItemId::Diamond, GlobalConfMgr::Instance().GetReLiveCost(kDiamondCosts)[failureIndex]};
}

const StoreConf* ReLiveWin::PaidOffer() {
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    const auto& limits = global.GetDefultMoneyReliveLevel();
    // Below the limit anyone qualifies; from it on, HasPay has to confirm a payment. With a limit
    // of 30, level 29 is open to all and level 30 is not.
    const bool eligible = LevelCompontents::Instance().CurLevel() < limits[kPayersOnlyLevel] ||
                          GlobCompontents::Instance().HasPay(limits[kPayerHours], /*inMinutes=*/false);
    if (!eligible || GameStartConfigs::Instance().IsShenHe()) {
        return nullptr;
    }
    // Entry 0 is the product for a first purchase and entry 1 the one for later purchases.
    return StoreConfMgr::Instance().GetModel(global.GetMoneyReliveCost()[HasBoughtRevive() ? 1 : 0]);
}

void ReLiveWin::ShowPrice() {
    // A free revive is the green button alone; the plate frames a price.
    imgCostIcon_->node().SetActive(price_.item != 0);
    pricePlate_->SetActive(price_.item != 0);
    if (price_.item == ItemId::Diamond) {
        imgCostIcon_->SetSprite("Icon-diamond");
        UIExp::setText(txtMoney_, price_.amount);
    } else if (price_.item == ItemId::ReviveCoin) {
        imgCostIcon_->SetSprite(ItemDisplay::Icon(price_.item));
        // Shows price and stock, so a price of 2 with 5 coins held reads "2/5".
        txtMoney_->SetText(fmt::format("{}/{}", price_.amount, ItemComponent::Instance().GetItemNum(price_.item)));
    } else {
        txtMoney_->SetText(StringConfMgr::GetLanguage(Text::ReviveFree));
    }
    ColourPrice();
}

void ReLiveWin::ColourPrice() {
    // Only diamonds can fall short here: coins are chosen as the price only when enough are held,
    // and a free revive has no price.
    UIUtils::SetRedOrWirte(txtMoney_,
                           price_.item != ItemId::Diamond || ItemComponent::Instance().GotEnoug(price_.amount));
}

void ReLiveWin::OnClickDiamondRelive() {
    ItemComponent& inventory = ItemComponent::Instance();
    if (price_.item == 0) {
        // From now on FirstOfferPrice finds this key and asks for a price. It is saved when the
        // free revive is used, not when it is offered, so declining keeps it.
        DataUtils::SaveData(PlayerPrefsKey::ZuanShiRlive, 1);
    } else if (inventory.AmountHeld(price_.item) >= price_.amount) {
        inventory.SubItem(price_.item, price_.amount);
        DataCollectMgr::Instance().CollectResourceCost(price_.item, price_.amount, kReviveReason, kReviveReason);
    } else {
        // The window stays open behind the store, so the player can buy diamonds and press the
        // button again.
        GlobCompontents::Instance().OpenStoreWin(StorePath::ShortOfDiamonds);
        return;
    }
    Revive(ReliveType::Diamond);
}

void ReLiveWin::OnClickAdRelive() {
    const int failNum = LevelCompontents::Instance().failNum;
    AdMgr::Instance().ShowRewardAd({this, &ReLiveWin::OnAdBack}, fmt::format("第{}次复活", failNum));
}

void ReLiveWin::OnAdBack(bool result) {
    // The video's result can arrive after the window has gone, and must not revive a level that
    // has been given up.
    if (result && IsShow()) {
        Revive(ReliveType::Ad);
    }
}

void ReLiveWin::OnClickMoneyRelive() {
    // Removed first, so that pressing the button again after a cancelled payment does not leave
    // two listeners and revive twice.
    RemoveListen(EvtName::OnPayEnd, {this, &ReLiveWin::OnPayEnd});
    AddListen(EvtName::OnPayEnd, {this, &ReLiveWin::OnPayEnd});
    // The button lies under objReliveMoney_, which is active only while product_ is set.
    SDKMgr::Instance().Pay(product_->id, 1);
}

void ReLiveWin::OnPayEnd(const Args& datas) {
    // The store can be opened from here, and what is bought there is no revive. The level model marks the revive as
    // bought, wherever it is delivered.
    if (datas.Get<bool>(0) && datas.Get<int>(1) == product_->id) {
        Revive(ReliveType::Money);
    }
}

void ReLiveWin::OnClickCloseRelive() {
    Hide();
    FightLogic::Instance().OnCanelReive();
}

void ReLiveWin::Revive(ReliveType type) {
    // Hiding comes first, so the offers and their timer are gone before the level runs on.
    Hide();
    FightLogic::Instance().OnReLive(type);
}

}  // namespace bellhop
