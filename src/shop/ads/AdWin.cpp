/*
 * Shows the ladder of reward videos and pays its steps. The window's seconds timer drives
 * WatchAdCompontents through FixedUpdate, and that model's refreshTime and onNewDay signals redraw
 * the countdown and the ladder. A click on the watch button goes to AdMgr, whose answer returns in
 * OnAdBack; there the step is claimed from the model and the progress is redrawn. The window keeps
 * no progress of its own and reads the model at each redraw.
 */
#include "shop/ads/AdWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "level/inventory/ItemConf.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/ads/AdMgr.h"
#include "shop/ads/WatchAdCompontents.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/scroll/ZScrollView.h"
#include "ui/widgets/AutoSizeImage.h"
#include "ui/window/WinPopAni.h"

namespace bellhop {
namespace {

constexpr int kClaimedStepsInView = 2;
constexpr float kSkipSeconds = 0.4F;

// Ids without a table row are passed over, and the first costume in the pack's own order is taken;
// null when there is none.
const ItemConf* CostumeIn(const GiftPackConf& pack) {
    for (const int id : pack.itemid) {
        if (const ItemConf* item = ItemConfMgr::Instance().GetModel(id); item && item->type == ItemType::Costume) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

void AdWin::CacheComponent() {
    WindowBase::CacheComponent();
    popAni_ = Widget<WinPopAni>({});
    list_ = Widget<ZScrollView>("content/list");
    bar_ = Child("content/list/Viewport/Content/bar");
    barFill_ = &bar_->At("fill");
    cellWidth_ = Child("content/list/Viewport/Content/AdCell")->Size().x;
    btnWatch_ = &BindButton("content/btnWatch", {this, &AdWin::OnClickWatch})->node();
    btnLast_ = &BindButton("content/btnLast", {this, &AdWin::OnClickSkipToLast})->node();
    imgLast_ = btnLast_->Require<AutoSizeImage>("imgIcon");
    objComplete_ = Child("content/objComplete");
    txtTime_ = Widget<Label>("content/time/txtTime");
    BindClose();
}

void AdWin::OnShow() {
    WindowBase::OnShow();
    WatchAdCompontents& ladder = WatchAdCompontents::Instance();
    AddSecondsUpdateTimer();
    ladder.refreshTime.AddChange({this, &AdWin::ShowCountdown}, true);
    ladder.onNewDay.Add({this, &AdWin::ShowLadder});
    ShowLadder();
    DataCollectMgr::Instance().CollectWin(WinStatus::TotalOpen, Name());
}

void AdWin::OnHide() {
    WindowBase::OnHide();
    // Undoes both subscriptions of OnShow, since the ladder is a singleton that does not end with
    // the window.
    WatchAdCompontents::Instance().refreshTime.RemoveChange({this, &AdWin::ShowCountdown});
    WatchAdCompontents::Instance().onNewDay.Remove({this, &AdWin::ShowLadder});
}

void AdWin::SecondsUpdate() {
    WatchAdCompontents::Instance().FixedUpdate();
}

void AdWin::ShowCountdown() {
    txtTime_->SetText(WatchAdCompontents::Instance().refreshTime.Value());
}

void AdWin::ShowLadder() {
    list_->Init(WatchAdCompontents::Instance().StepCount());
    ShowProgress();
    ShowCostumeTeaser();
}

void AdWin::ShowProgress() {
    const WatchAdCompontents& ladder = WatchAdCompontents::Instance();
    // With 7 steps the last index is 6, so progress 3 fills half the bar, and a finished ladder at
    // 7 is held to 6 for a full one. The minimum of 1 keeps the division valid for a ladder of one
    // step or none.
    const int lastStep = std::max(ladder.StepCount() - 1, 1);
    const float width = list_->Content().Size().x - cellWidth_;
    const float share = static_cast<float>(std::min(ladder.CurProgress(), lastStep)) / static_cast<float>(lastStep);
    bar_->SetSize({width, bar_->Size().y});
    barFill_->SetSize({width * share, barFill_->Size().y});
    // Over the last steps the list stays where it is.
    if (ladder.CurProgress() < ladder.StepCount() - kClaimedStepsInView) {
        // Progress 4 of 7 passes index 2, which leaves the two steps claimed last ahead of the
        // next one; progress 1 would give -1 and is held to 0.
        list_->UpdateContentPosition(std::max(ladder.CurProgress() - kClaimedStepsInView, 0));
    }
    btnWatch_->SetActive(!ladder.Complete());
    objComplete_->SetActive(ladder.Complete());
}

void AdWin::ShowCostumeTeaser() {
    const WatchAdCompontents& ladder = WatchAdCompontents::Instance();
    // On an empty ladder the index is -1, for which the model answers null, and the button is
    // hidden.
    const GiftPackConf* lastGift = ladder.GetWatchAdRewardConfig(ladder.StepCount() - 1);
    const ItemConf* costume = lastGift ? CostumeIn(*lastGift) : nullptr;
    btnLast_->SetActive(costume != nullptr);
    if (costume) {
        imgLast_->SetSprite(costume->icon);
    }
}

void AdWin::OnClickWatch() {
    const int step = WatchAdCompontents::Instance().CurProgress() + 1;
    AdMgr::Instance().ShowRewardAd({this, &AdWin::OnAdBack}, fmt::format("免费广告第{0}个", step));
}

void AdWin::OnAdBack(bool result) {
    if (result && WatchAdCompontents::Instance().GetReward()) {
        EvtManager::Instance().DispatchEvent(EvtName::OnWatchOnceAdComplete);
        // A claim changes neither the number of steps nor the last gift, so the list and the
        // teaser need no rebuild.
        ShowProgress();
    }
}

void AdWin::OnClickSkipToLast() {
    list_->MoveToCellByTime(list_->Count() - 1, kSkipSeconds);
}

void AdWin::OnClickClose() {
    HideAfter(*popAni_);
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfClose, Name());
}

}  // namespace bellhop
