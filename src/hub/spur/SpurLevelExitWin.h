#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Asks whether the player really wants to give up a paused level of the spur road.
class SpurLevelExitWin : public WindowBase {
public:
    SpurLevelExitWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void OnClickContinue();
    void OnClickExit();
};

}  // namespace bellhop
