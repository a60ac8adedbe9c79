#include "shop/ads/AdLoadWin.h"

#include "framework/time/TimerMgr.h"

namespace bellhop {
namespace {

constexpr float kLongestShowSeconds = 5;

}  // namespace

void AdLoadWin::OnShow() {
    WindowBase::OnShow();
    // Unpausable, or a silent host would block a paused level's revive for ever.
    closeTimer_ = TimerMgr::Instance().AddTimer(kLongestShowSeconds, {this, [this] { Hide(); }}, false);
}

void AdLoadWin::OnHide() {
    WindowBase::OnHide();
    closeTimer_.Reset();
}

}  // namespace bellhop
