#include "level/windows/LevelDataWin.h"

#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {

int LevelDataWin::LevelNumber() const {
    return LevelCompontents::Instance().TempLevel();
}

bool LevelDataWin::EnterLevel() {
    return FightLogic::Instance().EnterLevel();
}

void LevelDataWin::OnClickClose() {
    Hide();
    if (FightLogic::Instance().InFighScene()) {
        FightLogic::Instance().LeaveFight();
    }
}

}  // namespace bellhop
