#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class Label;

/// Asks whether the player really wants to give up a paused level of the main road.
class FightExitWin : public WindowBase {
public:
    FightExitWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void ShowStakes(bool streakAtStake);
    void OnClickContinue();
    void OnClickExit();

    Label* txtDes_ = nullptr;
    Node* objStreak_ = nullptr;
};

}  // namespace bellhop
