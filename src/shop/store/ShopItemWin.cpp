/*
 * Sells one booster in two quantities that share all price logic and differ only in the count
 * passed along. CacheComponent reads the quantities and the bundle rate, and OnShow finds the
 * booster's rows, on which every price method depends. OnShop checks the balance, then either
 * opens the store or exchanges currency for boosters. During a level, hiding the window also
 * resumes the fight, which shapes when it may be hidden.
 */
#include "shop/store/ShopItemWin.h"

#include <fmt/format.h>

#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtName.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "hub/state/GlobCompontents.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/LevelItemConf.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/ShopTexts.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/items/ItemDisplay.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kFullPricePercent = 100;

}  // namespace

void ShopItemWin::CacheComponent() {
    WindowBase::CacheComponent();
    btnShop_ = &BindButton("content/btnShop", {this, &ShopItemWin::OnClickShop})->node();
    btnMultipShop_ = &BindButton("content/btnMultipShop", {this, &ShopItemWin::OnClickMultipShop})->node();
    BindClose();
    // The table must supply at least three values, in this order: the single quantity, the bundle
    // quantity and the bundle's percentage of the full price.
    const auto& terms = GlobalConfMgr::Instance().GetShopItemNum();
    oneNum_ = terms[0];
    multipNum_ = terms[1];
    bundlePercent_ = terms[2];
}

void ShopItemWin::AddListener() {
    // A changed item count can change what the player can afford, so the prices and their colours
    // are set again.
    AddListen(EvtName::OnItemNumChanged, {this, &ShopItemWin::ShowPrices});
}

void ShopItemWin::OnShow() {
    const int itemId = winDatas.Get<int>(0);
    conf_ = LevelItemConfMgr::Instance().GetModel(itemId);
    const ItemConf* item = ItemConfMgr::Instance().GetModel(itemId);
    // Both rows are needed, one for the price and one for name and picture; an id that lacks
    // either closes the window before anything is filled.
    if (!conf_ || !item) {
        Hide();
        return;
    }
    Widget<Label>("content/txtTitle")->SetText(item->name);
    Widget<Label>("content/txtDes")->SetText(item->des);
    UIExp::setSprite(Widget<Image>("content/picture/imgIcon"), item->icon, /*nativeSize=*/true);
    ShowPrices();
    WindowBase::OnShow();
}

void ShopItemWin::ShowPrices() {
    ShowPrice(*btnShop_, oneNum_);
    ShowPrice(*btnMultipShop_, multipNum_);
}

void ShopItemWin::ShowPrice(Node& button, int count) const {
    Label* txtCost = button.Require<Label>("txtCost");
    // The label shows the exact price with its fraction, while the colour beside it depends on the
    // whole units that Cost charges.
    txtCost->SetText(fmt::to_string(static_cast<double>(ExactCost(count)) / kFullPricePercent));
    UIUtils::SetRedOrWirte(txtCost, CanAfford(count));
    UIExp::setSprite(button.Require<Image>("imgCurrency"), ItemDisplay::Icon(conf_->Currency()));
    button.Require<Label>("txtNum")->SetText(StringConfMgr::GetLanguage(Text::ShopItemCount, count));
}

int ShopItemWin::ExactCost(int count) const {
    // Staying in hundredths delays the rounding. Three boosters at 25 with a rate of 90 give 3 *
    // 25 * 90 = 6750, shown as 67.5; a single one gives 1 * 25 * 100 = 2500, shown as 25. The rate
    // applies to any count above 1.
    return count * conf_->UnitPrice() * (count > 1 ? bundlePercent_ : kFullPricePercent);
}

int ShopItemWin::Cost(int count) const {
    // Integer division drops the fraction, so 6750 charges 67.
    return ExactCost(count) / kFullPricePercent;
}

bool ShopItemWin::CanAfford(int count) const {
    return ItemComponent::Instance().GoldOrGotEngouh(conf_->Currency(), Cost(count));
}

void ShopItemWin::OnShop(int count) {
    const bool inLevel = FightLogic::Instance().Fighting();
    if (!CanAfford(count)) {
        // In a level the window stays open beneath the store, because hiding it would let OnHide
        // resume the fight while the player is shopping.
        if (!inLevel && !GameStartConfigs::Instance().IsShenHe()) {
            Hide();
        }
        GlobCompontents::Instance().OpenStoreWin(StorePath::ShortOfDiamonds);
        return;
    }
    constexpr std::string_view kReason = "购买道具";
    ItemComponent::Instance().AddItemNum(conf_->itemid, count);
    // Charges the same Cost that CanAfford compared with the balance above.
    ItemComponent::Instance().SubItem(conf_->Currency(), Cost(count));
    DataCollectMgr::Instance().CollectResourceGet(conf_->itemid, count, kReason, kReason);
    DataCollectMgr::Instance().CollectResourceCost(conf_->Currency(), Cost(count), kReason, kReason);
    Hide();
    // In a level the display window is left out, as Hide has just let the fight go on.
    if (!inLevel) {
        DisplayItemWin::Open({conf_->itemid}, {count});
    }
}

void ShopItemWin::OnHide() {
    WindowBase::OnHide();
    // If the pause window is showing as well, the fight remains paused.
    if (FightLogic::Instance().Fighting() && !WindowMgr::Instance().HasShow(WinName::FightPause)) {
        FightLogic::Instance().ResumeFight();
    }
}

}  // namespace bellhop
