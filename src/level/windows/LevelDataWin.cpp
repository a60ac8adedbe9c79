#include "level/windows/LevelDataWin.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "shop/savingpot/SavingPotComponent.h"

namespace bellhop {

void LevelDataWin::OnShow() {
    LevelStartWin::OnShow();
    const SavingPotComponent& pot = SavingPotComponent::Instance();
    const auto [min, max] = pot.GetAddDianmondRange();
    Child("content/LevelDataPigTip")->SetActive(pot.IsFilling());
    Widget<Label>("content/LevelDataPigTip/ZText")->SetText(fmt::format("+{}～{}", min, max));
}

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
