#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Offers another daily task for a video. Argument: the slot.
class TodayTaskRefreshWin : public WindowBase {
public:
    TodayTaskRefreshWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void OnClickWatch();
    void OnRefreshEnd(bool watched);

    int refreshIndex_ = 0;
};

}  // namespace bellhop
