/*
 * Shows the target and rules for a short while, hides itself and then tells FightLogic that the
 * level may go on. One timer field drives both steps: OnShow starts the wait that ends in Hide,
 * and OnHide starts the wait that ends in DelayEnd. Both ignore the time scale, so a slowed or
 * stopped game does not hold them up.
 */
#include "level/windows/LevelTargetWin.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/time/TimerMgr.h"
#include "level/config/HotelConfigHepler.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "level/windows/LevelConditions.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr float kBannerSeconds = 2;
constexpr float kHandOverSeconds = 0.8F;

}  // namespace

void LevelTargetWin::CacheComponent() {
    WindowBase::CacheComponent();
    FitUi();
    imgTargetIcon_ = Widget<Image>("GameObject/Targets/imgTargetIcon");
    txtDes_ = Widget<Label>("GameObject/Targets/txtDes");
    objLine_ = Child("GameObject/objLine");
}

void LevelTargetWin::OnShow() {
    WindowBase::OnShow();
    // Cleared for each opening, since OnHide reads it to tell whether this opening's animation
    // finished.
    showAniEnd_ = false;
    isRetry_ = winDatas.GetOr(0, false);
    SoundMgr::Instance().PlaySound(Sound::TargetBanner);
    UIExp::setSprite(imgTargetIcon_, LevelCompontents::Instance().GetTargetIcon());
    txtDes_->SetText(HotelConfigHepler::Instance().GetCurTargetTitle());
    // The prefix makes names such as "GameObject/objThrow"; the line goes when the level has no
    // rule.
    objLine_->SetActive(ShowLevelConditions(Transform(), "GameObject/obj"));
    timer_ = TimerMgr::Instance().AddTimer(kBannerSeconds, {this, &LevelTargetWin::Hide}, /*byScale=*/false);
}

void LevelTargetWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    showAniEnd_ = true;
}

void LevelTargetWin::OnHide() {
    WindowBase::OnHide();
    // The banner can be hidden before its 2 seconds are up, so the first wait is dropped before
    // the second starts.
    timer_.Reset();
    timer_ = TimerMgr::Instance().AddTimer(kHandOverSeconds, {this, &LevelTargetWin::DelayEnd}, /*byScale=*/false);
    if (!showAniEnd_) {
        DataCollectMgr::Instance().CollectErrData("LevelTargetBug", "关卡目标界面关闭时还没有接收到打开动画完成的事件");
    }
}

void LevelTargetWin::DelayEnd() const {
    FightLogic::Instance().OnTargetShowEnd(isRetry_);
}

}  // namespace bellhop
