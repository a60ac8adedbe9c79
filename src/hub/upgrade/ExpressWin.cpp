/*
 * Plays the arrival of the waiting deliveries in timed steps: the truck drives in, the goods
 * appear as one card or a list, and then the button to receive them shows. `OnShow` starts a timer
 * for `Unload`, which starts the timer for the button, and both are kept in `timerData_`. The
 * window reads `upOverList` of `UpgradeCompontents` and empties it only when the player receives
 * the goods.
 */
#include "hub/upgrade/ExpressWin.h"

#include <algorithm>

#include "engine/clip/ClipPlayer.h"
#include "engine/controls/Button.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/time/TimerMgr.h"
#include "hub/upgrade/ExpressCell.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "ui/scroll/ZScrollView.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

constexpr float kArrivalSpeed = 1.5F;
constexpr float kArrivalSeconds = 2;
constexpr float kUnloadSeconds = 1;

}  // namespace

void ExpressWin::CacheComponent() {
    WindowBase::CacheComponent();
    truck_ = Widget<SpineAniHandle>("content/objUpgradeOver");
    zScrollView_ = Widget<ZScrollView>("content/zScrollView");
    single_ = Child("content/imgIcon");
    btnReceive_ = &BindButton("content/btnReceive", {this, &ExpressWin::OnClickReceive})->node();
}

// The card, the list and the button are hidden first, so that nothing shows before the truck has
// stopped.
void ExpressWin::OnShow() {
    WindowBase::OnShow();
    SoundMgr::Instance().PlaySound(Sound::DeliveryTruck);
    single_->SetActive(false);
    zScrollView_->node().SetActive(false);
    // With nothing to hand over, the button is the only way out.
    const bool empty = UpgradeCompontents::Instance().upOverList.empty();
    btnReceive_->SetActive(empty);
    if (empty) {
        return;
    }
    truck_->SetTimeScale(kArrivalSpeed);
    truck_->PlayAniByName("truck_state1");
    truck_->AddAniByName("truck_state3");
    timerData_ = TimerMgr::Instance().AddTimer(kArrivalSeconds, {this, &ExpressWin::Unload}, false);
}

// A single delivery uses the fixed card, drawn as index 0, and more than one the scrolling list;
// each has its own clip.
void ExpressWin::Unload() {
    truck_->SetTimeScale(1);
    truck_->PlayAniByName("truck_state4", true);
    const int count = static_cast<int>(UpgradeCompontents::Instance().upOverList.size());
    if (count == 1) {
        single_->SetActive(true);
        single_->Require<ExpressCell>("card")->OnShow(0);
        aniWin->Play("upgradeItem");
    } else {
        ShowList(count);
        aniWin->Play("upgradeItemList");
    }
    timerData_ = TimerMgr::Instance().AddTimer(kUnloadSeconds, {this, [this] { btnReceive_->SetActive(true); }}, false);
}

void ExpressWin::ShowList(int count) {
    Node& list = zScrollView_->node();
    list.SetActive(true);
    zScrollView_->Init(count);
    // A list that does not fill the width stands in the middle.
    const float spare = list.Size().x - zScrollView_->Content().Size().x;
    // The content's width is read after `Init` has set the count. A list 700 wide with 400 of
    // content moves by 150; with 900 of content the spare is -200 and the list stays at 0.
    list.placement.anchoredPosition.x = std::max(spare / 2, 0.0F);
}

// Emptying the list keeps `CheckOpenExpressWin` from showing the same deliveries again.
void ExpressWin::OnClickReceive() {
    UpgradeCompontents::Instance().upOverList.clear();
    Hide();
}

void ExpressWin::OnHide() {
    WindowBase::OnHide();
    timerData_.Reset();
}

// The upgrade window follows only if the current hotel has an upgrade that can be started and paid
// for now.
void ExpressWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    if (UpgradeCompontents::Instance().HasSomeCouldUp()) {
        WindowMgr::Instance().OpenWin(WinName::Upgrade);
    }
}

}  // namespace bellhop
