#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Tells that the season is over. Closing it collects what was left and lets the next season start.
class BattlePassEndWin : public WindowBase {
public:
    BattlePassEndWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnHideAniComplate() override;
};

}  // namespace bellhop
