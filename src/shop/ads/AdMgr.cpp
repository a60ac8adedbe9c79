/*
 * Carries a rewarded video from request to result. ShowRewardAd stores the callback and placement,
 * opens the overlay, starts the guard and then asks the bridge. The host's reports come back
 * through OnRewardResult and the methods beside it, which lift the guard and close the overlay. Of
 * these, only a result or a skip answers the callback.
 */
#include "shop/ads/AdMgr.h"

#include "framework/core/GameStartConfigs.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimerMgr.h"
#include "liveops/task/TaskComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/analytics/GuiYinMgr.h"
#include "platform/sdk/SDKInterface.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace Text {
inline constexpr int AdRequestedTooSoon = 10654;
inline constexpr int AdFailed = 10728;
}  // namespace Text

void AdMgr::Init() {
    const GameStartConfigs& settings = GameStartConfigs::Instance();
    const GlobalConf* unit = GlobalConfMgr::Instance().GetModel(settings.rewardAdId);
    // "0" stands for no ad unit, so a missing table row also leaves Open false.
    AdId = unit ? unit->param : "0";
    Open = AdId != "0" && !settings.IsEditor();
}

void AdMgr::ShowRewardAd(Callback<bool> result, std::string placement) {
    if (Open && guard_.Active()) {
        UIUtils::ShowPopAlert(Text::AdRequestedTooSoon);
        return;
    }
    rewardCallBack_ = std::move(result);
    curWacthPath_ = placement;
    if (!Open) {
        OnRewardResult(true);
        return;
    }
    adShowing_ = true;
    WindowMgr::Instance().OpenWin(WinName::AdLoad);
    // A revive asks while the level is paused, so the guard must not stop with it.
    guard_ = TimerMgr::Instance().AddTimer(IntervalTime, {this, &AdMgr::ChangeAdStatus}, false);
    // Asked only now because a bridge may answer inside this call, as SDKInterfaceDefault does:
    // the callback, overlay and guard must already be there for OnRewardResult to use and clear.
    SDKInterface::Instance().ShowRewardVideo();
    DataCollectMgr::Instance().CollectWatchAd(placement, AdStatus::Click);
}

void AdMgr::ShowPopAd() {
    SDKInterface::Instance().ShowPopAd();
}

void AdMgr::OnRewardResult(bool ok) {
    // Copied first, as the callback may ask for another video and so overwrite curWacthPath_.
    const std::string placement = curWacthPath_;
    adShowing_ = false;
    rewardCallBack_.CallOnce(ok);
    CloseAdWin();
    if (!ok) {
        UIUtils::ShowPopAlert(Text::AdFailed);
        return;
    }
    TaskComponent::Instance().TaskComplate(TaskType::WatchVideo);
    DataCollectMgr::Instance().CollectWatchAd(placement, AdStatus::Success);
    GuiYinMgr::Instance().CollectData(GuiYinAction::WatchAd);
}

void AdMgr::OnShowReward() {
    CloseAdWin();
}

void AdMgr::OnCloseReward() {
    adShowing_ = false;
    CloseAdWin();
    DataCollectMgr::Instance().CollectWatchAd(curWacthPath_, AdStatus::Close);
}

void AdMgr::OnSkipReward() {
    // Unlike OnCloseReward, a skip answers the callback, with false.
    rewardCallBack_.CallOnce(false);
    CloseAdWin();
}

void AdMgr::OnLoadReward() {
    CloseAdWin();
}

void AdMgr::CloseAdWin() {
    ChangeAdStatus();
    if (WindowMgr::Instance().HasShow(WinName::AdLoad)) {
        WindowMgr::Instance().CloseWin(WinName::AdLoad);
    }
}

void AdMgr::ChangeAdStatus() {
    guard_.Reset();
}

void AdMgr::OnApplicationPause(bool pause) {
    // A video can itself send the app to the background, so a pause while adShowing_ is set leaves
    // startType alone.
    if (pause && !adShowing_) {
        startType = 1;
    }
}

}  // namespace bellhop
