#pragma once

#include "framework/time/TimerData.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

/// Covers the screen while a video is fetched, for five seconds at most.
class AdLoadWin : public WindowBase {
public:
    AdLoadWin() : WindowBase(WinType::Tip) {}

protected:
    void OnShow() override;
    void OnHide() override;

private:
    TimerData closeTimer_;
};

}  // namespace bellhop
