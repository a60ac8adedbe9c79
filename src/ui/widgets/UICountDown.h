#pragma once

#include <string>
#include <string_view>

#include "engine/core/Weak.h"
#include "engine/ui/Label.h"
#include "framework/time/TimerData.h"

namespace bellhop {

/// Counts a label down to zero, second by second, on the timers that stop with a paused level.
class UICountDown : public Tracked {
public:
    /// `dpm` is TimeUtils::HMS or TimeUtils::MS. A countdown that is still running is replaced.
    void Init(Label* txt, float time, std::string_view dpm);
    void Pause() { timerData_.Pause(); }
    void Resume() { timerData_.Resume(); }
    void Destory() { timerData_.Reset(); }

private:
    void RefreshTxt();

    TimerData timerData_;
    Weak<Label> txtTime_;
    int count_ = 0;
    std::string displayMode_;
};

}  // namespace bellhop
