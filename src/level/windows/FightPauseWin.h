#pragma once

#include "level/boosters/BoosterButtons.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

class Label;

/// Shows while the player has paused the level. Boosters chosen here take effect when it goes on.
class FightPauseWin : public WindowBase {
public:
    FightPauseWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void OnClickContinue();
    void OnClickExit();

    Button* btnContinue_ = nullptr;
    Button* btnExit_ = nullptr;
    Label* txtLevel_ = nullptr;
    /// Where Continue stands when Exit is beside it.
    float continueX_ = 0;
    BoosterButtons boosters_;
};

}  // namespace bellhop
