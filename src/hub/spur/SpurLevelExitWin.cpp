/*
 * Shows what leaving the paused level would cost and passes the choice to FightLogic. Each button
 * hides the window first, then resumes the fight or exits it.
 */
#include "hub/spur/SpurLevelExitWin.h"

#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "hub/spur/SpurTexts.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void SpurLevelExitWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindButton("content/btnContinue", {this, &SpurLevelExitWin::OnClickContinue});
    BindButton("content/btnExit", {this, &SpurLevelExitWin::OnClickExit});
}

void SpurLevelExitWin::OnShow() {
    WindowBase::OnShow();
    const int level = LevelCompontents::Instance().CurLevel();
    // A level that opens a group is kept on leaving; from others the player falls back one. The
    // text, the picture and the stone's number must all follow this one flag.
    const bool checkpoint = HotelIds::OpensSpurGroup(level);
    Widget<Label>("content/txtDes")
        ->SetText(StringConfMgr::GetLanguage(checkpoint ? Text::SpurCheckpoint : Text::SpurQuitFallsBack));
    Child("content/picture/objFallBack")->SetActive(!checkpoint);
    Child("content/picture/objCheckpoint")->SetActive(checkpoint);
    // The stone that the player keeps, or falls back to, with its number as the road shows it.
    const char* stone =
        checkpoint ? "content/picture/objCheckpoint/stone/txtLevel" : "content/picture/objFallBack/behind/txtLevel";
    // The step back is taken on the id, before it is converted: leaving level id N writes the road
    // number of N - 1, or of N itself at a checkpoint.
    UIExp::setText(Widget<Label>(stone), HotelIds::SpurNumber(checkpoint ? level : level - 1));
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
