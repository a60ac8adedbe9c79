/*
 * Sells spur tickets one at a time. Diamonds and video are separate paths that meet in
 * GrantTicket, which is reached only after the price was taken or the video was rewarded. The
 * window stays open for another ticket until the stock is full.
 */
#include "hub/spur/SpurLevelTicketWin.h"

#include "engine/ui/Label.h"
#include "framework/tables/GlobalConfMgr.h"
#include "hub/spur/SpurLevelWin.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/ItemId.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/ads/AdMgr.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void SpurLevelTicketWin::CacheComponent() {
    WindowBase::CacheComponent();
    UIExp::setText(Widget<Label>("btnShop/txtCost"), GlobalConfMgr::Instance().SpurTicketPrice());
    BindClose("btnClose");
    BindButton("btnShop", {this, &SpurLevelTicketWin::OnClickShop});
    BindButton("btnFree", {this, &SpurLevelTicketWin::OnClickFree});
}

void SpurLevelTicketWin::OnClickShop() {
    ItemComponent& inventory = ItemComponent::Instance();
    const int price = GlobalConfMgr::Instance().SpurTicketPrice();
    // Too few diamonds lead to the store, and nothing is charged.
    if (!inventory.GotEnoug(price)) {
        Hide();
        GlobCompontents::Instance().OpenStoreWin(StorePath::ShortOfDiamonds, Name());
        return;
    }
    constexpr std::string_view kReason = "支线挑战券补充";
    inventory.SubItem(ItemId::Diamond, price);
    DataCollectMgr::Instance().CollectResourceCost(ItemId::Diamond, price, kReason, kReason);
    GrantTicket();
}

void SpurLevelTicketWin::OnClickFree() {
    AdMgr::Instance().ShowRewardAd({this, &SpurLevelTicketWin::OnAdBack}, "领取支线关卡入场券");
}

void SpurLevelTicketWin::OnAdBack(bool result) {
    // An unrewarded video changes nothing, and the window stays as it is.
    if (result) {
        GrantTicket();
    }
}

void SpurLevelTicketWin::GrantTicket() {
    ItemComponent& inventory = ItemComponent::Instance();
    inventory.AddItemNum(ItemId::SpurTicket, 1);
    auto* map = WindowMgr::Instance().GetWindow<SpurLevelWin>(WinName::SpurLevel);
    const ItemConf* ticket = ItemConfMgr::Instance().GetModel(ItemId::SpurTicket);
    // The ticket is already in the inventory here, so without an open map only the flying icon is
    // skipped. The map's count is refreshed through the callback given to the animation.
    if (map && ticket) {
        UIUtils::MoveItemAni(*ticket, PositionOf("ticket"), map->GetTicketIconPos(),
                             {map, &SpurLevelWin::UpdateTicket});
    }
    // With a maximum of 5, going from 3 to 4 keeps the window open and reaching 5 closes it.
    if (inventory.SpurLevelTiket() >= GlobalConfMgr::Instance().MaxSpurTicket()) {
        Hide();
    }
}

}  // namespace bellhop
