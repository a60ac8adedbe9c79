/*
 * Fits the shared start pop-up to the spur road: its own level number, a tip on what a loss costs,
 * and its own way into the level.
 */
#include "hub/spur/SpurLevelStartWin.h"

#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "hub/spur/SpurTexts.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void SpurLevelStartWin::OnShow() {
    LevelStartWin::OnShow();
    const bool checkpoint = HotelIds::OpensSpurGroup(LevelCompontents::Instance().CurSpurlevel());
    Widget<Label>("content/BubbleTips/txtshow")
        ->SetText(StringConfMgr::GetLanguage(checkpoint ? Text::SpurCheckpoint : Text::SpurLossFallsBack));
}

int SpurLevelStartWin::LevelNumber() const {
    return LevelCompontents::Instance().TempSpurLevel();
}

bool SpurLevelStartWin::EnterLevel() {
    if (!FightLogic::Instance().EnterSpuerLevel()) {
        return false;
    }
    // The map closes only after the level was really entered; a refused entry leaves it open and
    // reports false.
    WindowMgr::Instance().CloseWin(WinName::SpurLevel);
    return true;
}

}  // namespace bellhop
