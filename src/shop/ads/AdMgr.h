#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"
#include "framework/time/TimerData.h"

namespace bellhop {

/// The one way to a rewarded video.
class AdMgr : public Singleton<AdMgr> {
public:
    /// Seconds for which a request that the host has not answered keeps others out.
    static constexpr float IntervalTime = 5;

    /// `result` gets whether the reward was earned; at once when videos are off. It is not called when the request is
    /// refused because another is under way, nor when the player closes the video early. `placement` names the video
    /// in the reports.
    void ShowRewardAd(Callback<bool> result, std::string placement);
    void ShowPopAd();
    /// No video is shown on a return from the background.
    void UpdateBackgroudAd() {}

    // What the host reports.
    void OnRewardResult(bool ok);
    void OnShowReward();
    void OnCloseReward();
    void OnSkipReward();
    void OnLoadReward();

    /// Ends the guard and closes the loading overlay.
    void CloseAdWin();

    /// Ends the guard.
    void ChangeAdStatus();

    /// Coming back to the front changes nothing about a video.
    void OnApplicationFocus(bool /*focus*/) {}
    void OnApplicationPause(bool pause);

    /// The ad unit.
    std::string AdId;
    /// While this is false, every request succeeds without a video.
    bool Open = false;
    /// 1 once the app has been sent to the background by something other than a video.
    int startType = 0;

private:
    void Init() override;

    Callback<bool> rewardCallBack_;
    std::string curWacthPath_;
    TimerData guard_;
    bool adShowing_ = false;
};

}  // namespace bellhop
