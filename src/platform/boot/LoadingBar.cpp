#include "platform/boot/LoadingBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/time/TimerMgr.h"

namespace bellhop {
namespace {

constexpr float kFirstTarget = 0.1F;
constexpr float kTargetStep = 0.29F;
constexpr float kFillPerSecond = 0.5F;
constexpr float kRestSeconds = 0.2F;

}  // namespace

void LoadingBar::Start() {
    target_ = kFirstTarget;
    TimerMgr::Instance().AddUpdate({this, &LoadingBar::Advance});
}

void LoadingBar::Stop() {
    TimerMgr::Instance().RemoveUpdate({this, &LoadingBar::Advance});
    stepTimer_.Reset();
}

float LoadingBar::Fill() const {
    return std::min(progress_, 1.0F);
}

void LoadingBar::Advance() {
    if (progress_ >= target_) {
        return;
    }
    progress_ += Time::Delta() * kFillPerSecond;
    if (progress_ >= target_) {
        stepTimer_ = TimerMgr::Instance().AddTimer(kRestSeconds, {this, &LoadingBar::RaiseTarget});
    }
    // Also in the frame that reaches a target, since one slow frame can take the bar past the end.
    moved();
}

void LoadingBar::RaiseTarget() {
    if (target_ < 1) {
        target_ += kTargetStep;
    }
}

}  // namespace bellhop
