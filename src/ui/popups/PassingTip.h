#pragma once

#include "engine/scene/Component.h"
#include "framework/time/TimerData.h"

namespace bellhop {

/// A bubble that comes to the front when shown and goes after a while, or at the next touch.
class PassingTip : public Component {
public:
    /// Lets a tip that is shown stay for its whole time again.
    void Refresh();
    void Hide();
    bool IsShow() const { return isShow_; }

protected:
    /// Brings the tip to the front; call Refresh once it is filled in.
    void Appear();

    /// How long the tip stays.
    float hideTime_ = 2;

private:
    void Update() override;

    TimerData timerData_;
    bool isShow_ = false;
};

}  // namespace bellhop
