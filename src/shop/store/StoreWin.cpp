/*
 * Shows the store's lines in a scroll list and keeps the window current while it is open. OnShow
 * has StoreConfMgr rebuild its lists, and ShowList then picks the short or the full one; the
 * StoreShowAllGoods event later switches to the full one. The choice is kept in StoreConfMgr's
 * firstOpen, not in the window. The end of a payment leads to a report and a reward window, and a
 * currency change refreshes the diamond count.
 */
#include "shop/store/StoreWin.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "framework/time/TimerMgr.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/store/StoreConf.h"
#include "ui/scroll/ZScrollView.h"
#include "ui/widgets/HoldButton.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WinName.h"
#include "ui/window/WinPopAni.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// The list blinks for this long, so that the change to the full one is noticed.
constexpr float kListBlinkSeconds = 0.1F;

}  // namespace

void StoreWin::CacheComponent() {
    WindowBase::CacheComponent();
    popAni_ = Widget<WinPopAni>({});
    list_ = Widget<ZScrollView>("content/list");
    navigation_ = Child("content/navigation");
    txtDiamonds_ = Widget<Label>("content/diamonds/txtNum");
    navigation_->Require<HoldButton>("btnLeft")->onHold.Add({this, [this](bool held) { list_->isLeftBtnDown = held; }});
    navigation_->Require<HoldButton>("btnRight")->onHold.Add({this, [this](bool held) {
                                                                  list_->isRightBtnDown = held;
                                                              }});
    BindClose();
}

void StoreWin::AddListener() {
    AddListen(EvtName::StoreShowAllGoods, {this, &StoreWin::OnShowAllGoods});
    AddListen(EvtName::OnPayEnd, {this, &StoreWin::OnPayEnd});
    AddListen(EvtName::OnCurrencyUpdate, {this, &StoreWin::ShowDiamonds});
}

void StoreWin::OnShow() {
    WindowBase::OnShow();
    // The rebuild has to come before the choice of list, which depends on the products found in
    // it.
    StoreConfMgr::Instance().UpdateShowConifgs();
    ShowList(StoreConfMgr::Instance().CanFirstOpen());
    ShowDiamonds();
    DataCollectMgr::Instance().CollectWin(WinStatus::TotalOpen, Name());
}

void StoreWin::ShowList(bool shortList) {
    StoreConfMgr& store = StoreConfMgr::Instance();
    // Set before the lines are counted, so that the list gets the number of cells that belongs to
    // the chosen list.
    store.firstOpen = shortList;
    navigation_->SetActive(!shortList);
    list_->Init(static_cast<int>(store.ShownLines().size()));
}

void StoreWin::ShowDiamonds() {
    UIExp::setText(txtDiamonds_, ItemComponent::Instance().Got());
}

void StoreWin::OnShowAllGoods() {
    ShowList(false);
    // The full list is set up first and then hidden; the timer below is what makes it visible
    // again.
    list_->node().opacity = 0;
    TimerMgr::Instance().AddTimer(kListBlinkSeconds, {this, [this] { list_->node().opacity = 1; }}, false);
}

void StoreWin::OnPayEnd(const Args& args) {
    // The second argument, the product's id, is read only if the first is true; otherwise the
    // event is ignored.
    const StoreConf* product = args.Get<bool>(0) ? StoreConfMgr::Instance().GetModel(args.Get<int>(1)) : nullptr;
    if (!product) {
        return;
    }
    // Taken before the first recharge is recorded, so that the report and the reward window both
    // show the amounts that held at the payment.
    const std::vector<int> counts = product->CountsNow();
    if (product->DoublesNow()) {
        GlobCompontents::Instance().SetFirstRecharge(product->id);
        list_->UpdateAllCellData();
    }
    DataCollectMgr::Instance().CollectResourceGet(product->itemId, counts, "商城礼包",
                                                  fmt::format("商城礼包_{0}", product->id));
    if (WindowBase* reward = WindowMgr::Instance().OpenWin(WinName::DisplayItem, {product->itemId, counts})) {
        reward->SetParentWin(Name());
    }
}

void StoreWin::OnClickClose() {
    HideAfter(*popAni_);
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfClose, Name());
}

}  // namespace bellhop
