/*
 * Refills energy one point at a time, either for diamonds or for a watched video. Both ways check
 * at the click that energy is not full, add the point through ItemComponent and end in
 * HideWhenFull. The gauge is drawn on opening and afterwards only on the OnCurrencyUpdate event,
 * so the handlers do not redraw it themselves.
 */
#include "shop/ads/RecovErenergyWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtName.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/ShopTexts.h"
#include "shop/ads/AdMgr.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

int EnergyPrice() {
    // The price is the second entry of the energy row, which therefore needs at least two.
    return GlobalConfMgr::Instance().GetEnergy()[1];
}

}  // namespace

void RecovErenergyWin::CacheComponent() {
    WindowBase::CacheComponent();
    imgGauge_ = Widget<Image>("content/gauge/fill");
    txtEnergy_ = Widget<Label>("content/gauge/txtEnergy");
    Widget<Label>("content/txtTitle")->SetText(StringConfMgr::GetLanguage(Text::EnergyTitle));
    Widget<Label>("content/txtDes")->SetText(StringConfMgr::GetLanguage(Text::EnergyDescription));
    Widget<Label>("content/btnAd/Text")->SetText(StringConfMgr::GetLanguage(Text::EnergyForVideo));
    Widget<Label>("content/btnBuy/Text")->SetText(StringConfMgr::GetLanguage(Text::EnergyForDiamonds));
    UIExp::setText(Widget<Label>("content/btnBuy/txtPrice"), EnergyPrice());
    BindButton("content/btnAd", {this, &RecovErenergyWin::OnClickAd});
    BindButton("content/btnBuy", {this, &RecovErenergyWin::OnClickBuy});
    BindClose();
}

void RecovErenergyWin::AddListener() {
    AddListen(EvtName::OnCurrencyUpdate, {this, &RecovErenergyWin::ShowEnergy});
}

void RecovErenergyWin::OnShow() {
    WindowBase::OnShow();
    ShowEnergy();
    DataCollectMgr::Instance().CollectWin(WinStatus::TotalOpen, Name());
}

void RecovErenergyWin::ShowEnergy() {
    const ItemComponent& inventory = ItemComponent::Instance();
    // Held to at least 1 so that a maximum of 0 does not divide by zero. Energy 3 of 5 fills 0.6;
    // 7 of 5 stops at 1.0, while the text still reads 7/5.
    const auto capacity = static_cast<float>(std::max(inventory.MaxEnergy(), 1));
    imgGauge_->fill.amount = std::min(static_cast<float>(inventory.Energy()) / capacity, 1.0F);
    txtEnergy_->SetText(fmt::format("{}/{}", inventory.Energy(), inventory.MaxEnergy()));
}

void RecovErenergyWin::OnClickBuy() {
    ItemComponent& inventory = ItemComponent::Instance();
    // Full energy is tested before the price, so a player with no room is neither charged nor sent
    // to the store.
    if (inventory.IsMaxEnergy()) {
        return;
    }
    if (!inventory.GotEnoug(EnergyPrice())) {
        SendToStore();
        return;
    }
    constexpr std::string_view kReason = "体力补充";
    inventory.AddItemNum(ItemId::Energy, 1);
    inventory.SubItem(ItemId::Diamond, EnergyPrice());
    DataCollectMgr::Instance().CollectResourceGet(ItemId::Energy, 1, kReason, kReason);
    DataCollectMgr::Instance().CollectResourceCost(ItemId::Diamond, EnergyPrice(), kReason, kReason);
    HideWhenFull();
}

void RecovErenergyWin::SendToStore() {
    // The store opens in either case; while IsShenHe() holds, this window is not hidden first.
    if (!GameStartConfigs::Instance().IsShenHe()) {
        Hide();
    }
    GlobCompontents::Instance().OpenStoreWin(StorePath::ShortOfDiamonds, Name());
}

void RecovErenergyWin::OnClickAd() {
    if (!ItemComponent::Instance().IsMaxEnergy()) {
        AdMgr::Instance().ShowRewardAd({this, &RecovErenergyWin::OnAdBack}, "获取体力");
    }
}

void RecovErenergyWin::OnAdBack(bool result) {
    if (result) {
        ItemComponent::Instance().AddItemNum(ItemId::Energy, 1);
        HideWhenFull();
    }
}

void RecovErenergyWin::HideWhenFull() {
    // The answer to a video comes later than the click, and the window may have been hidden by
    // then. Going from 3 to 4 of 5 leaves it open for another point; reaching 5 closes it.
    if (IsShow() && ItemComponent::Instance().IsMaxEnergy()) {
        Hide();
    }
}

}  // namespace bellhop
