/*
 * Writes the remaining whole seconds to the label at each timer call and then takes one off; the
 * count goes on while the label is hidden.
 */
#include "ui/widgets/UICountDown.h"

#include "engine/scene/Node.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"

namespace bellhop {

void UICountDown::Init(Label* txt, float time, std::string_view dpm) {
    Destory();
    txtTime_ = txt;
    // The fraction is dropped: 3.9 starts at 3, and -2 at 0.
    count_ = std::max(static_cast<int>(time), 0);
    displayMode_ = dpm;
    timerData_ = TimerMgr::Instance().AddLoopTimer(1, {this, &UICountDown::RefreshTxt}, true, count_);
}

void UICountDown::RefreshTxt() {
    if (txtTime_ && txtTime_->node().ActiveInScene()) {
        txtTime_->SetText(TimeUtils::ConvertTime(static_cast<float>(count_), displayMode_));
    }
    --count_;
}

}  // namespace bellhop
