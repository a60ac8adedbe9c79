/*
 * Adds to the shared start pop-up what the main road needs: the purse, the tips for win streak,
 * battle pass and saving pot, and the entry through FightLogic. FightLogic also tells whether the
 * pop-up stands over the fight scene, which decides both the purse and what closing does.
 */
#include "level/windows/LevelDataWin.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/winstreak/WinStreakTips.h"
#include "shop/savingpot/SavingPotComponent.h"

namespace bellhop {

void LevelDataWin::OnShow() {
    LevelStartWin::OnShow();
    // On a retry the level's own counters lie there.
    Child("purse")->SetActive(!FightLogic::Instance().InFighScene());
    WinStreakTips::Show(*Child("content/WinStreakTips"));
    ShowBattlePassScore();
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

void LevelDataWin::ShowBattlePassScore() {
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    Child("content/BattlePassScore")->SetActive(pass.OpenStatus());
    // The text is emptied while the pass is closed, so no earlier score stays in the label.
    Widget<Label>("content/BattlePassScore/txtBattlePassScore")
        ->SetText(pass.OpenStatus() ? std::to_string(pass.GetAddScore()) : "");
}

void LevelDataWin::OnClickClose() {
    Hide();
    // Closed over the fight scene, the pop-up turns down the retry, so the fight is left as well.
    if (FightLogic::Instance().InFighScene()) {
        FightLogic::Instance().LeaveFight();
    }
}

}  // namespace bellhop
