/*
 * Declares a pop-up that is disposed of after hiding and overrides its closing to choose what
 * follows.
 */
#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Announces the day's contest.
class GatherBeginWin : public WindowBase {
public:
    GatherBeginWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnClickClose() override;
};

}  // namespace bellhop
