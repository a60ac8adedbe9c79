#pragma once

#include "level/windows/LevelStartWin.h"

namespace bellhop {

/// The pop-up that starts a level of the main road, from the hub or after a loss.
class LevelDataWin : public LevelStartWin {
protected:
    void OnShow() override;
    int LevelNumber() const override;
    bool EnterLevel() override;
    void OnClickClose() override;

private:
    void ShowBattlePassScore();
};

}  // namespace bellhop
