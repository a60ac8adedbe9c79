/*
 * Shows a tip and hides it on a timer or a touch. Appear starts no timer; Refresh does, and
 * ignores a hidden tip.
 */
#include "ui/popups/PassingTip.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "framework/time/TimerMgr.h"

namespace bellhop {

void PassingTip::Appear() {
    isShow_ = true;
    node().BringToFront();
    node().SetActive(true);
}

void PassingTip::Refresh() {
    if (isShow_) {
        // The old timer is dropped first, lest its earlier deadline hide the tip.
        timerData_.Reset();
        timerData_ = TimerMgr::Instance().AddTimer(hideTime_, {this, &PassingTip::Hide}, false);
    }
}

void PassingTip::Hide() {
    timerData_.Reset();
    node().SetActive(false);
    isShow_ = false;
}

void PassingTip::Update() {
    if (Input::Get().TouchBegan()) {
        Hide();
    }
}

}  // namespace bellhop
