#include "hub/spur/SpurLevelExitWin.h"

#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "hub/spur/SpurTexts.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {

void SpurLevelExitWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindButton("content/btnContinue", {this, &SpurLevelExitWin::OnClickContinue});
    BindButton("content/btnExit", {this, &SpurLevelExitWin::OnClickExit});
}

void SpurLevelExitWin::OnShow() {
    WindowBase::OnShow();
    const bool checkpoint = HotelIds::OpensSpurGroup(LevelCompontents::Instance().CurLevel());
    Widget<Label>("content/txtDes")
        ->SetText(StringConfMgr::GetLanguage(checkpoint ? Text::SpurCheckpoint : Text::SpurQuitFallsBack));
    Child("content/picture/objFallBack")->SetActive(!checkpoint);
    Child("content/picture/objCheckpoint")->SetActive(checkpoint);
}

void SpurLevelExitWin::OnClickContinue() {
    Hide();
    FightLogic::Instance().ResumeFight();
}

void SpurLevelExitWin::OnClickExit() {
    Hide();
    FightLogic::Instance().OnExit();
}

}  // namespace bellhop
