/*
 * Asks for confirmation before a paused level is given up. The message and the streak icon follow
 * from one flag, and the buttons either resume the fight or end it through FightLogic.
 */
#include "level/windows/FightExitWin.h"

#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/fight/FightLogic.h"
#include "level/windows/LevelTexts.h"
#include "liveops/winstreak/WinStreakComponent.h"

namespace bellhop {

void FightExitWin::CacheComponent() {
    WindowBase::CacheComponent();
    txtDes_ = Widget<Label>("content/txtDes");
    objStreak_ = Child("content/Icons/objWinStreak");
    BindButton("content/btnContinue", {this, &FightExitWin::OnClickContinue});
    BindButton("content/btnExit", {this, &FightExitWin::OnClickExit});
}

void FightExitWin::OnShow() {
    WindowBase::OnShow();
    // Once ComplatedAll answers true, no streak is at stake: the text speaks of energy and the
    // icon is off.
    ShowStakes(/*streakAtStake=*/!WinStreakComponent::Instance().ComplatedAll());
}

void FightExitWin::ShowStakes(bool streakAtStake) {
    txtDes_->SetText(StringConfMgr::GetLanguage(streakAtStake ? Text::QuitCostsStreak : Text::QuitCostsEnergy));
    objStreak_->SetActive(streakAtStake);
}

void FightExitWin::OnClickContinue() {
    Hide();
    FightLogic::Instance().ResumeFight();
}

void FightExitWin::OnClickExit() {
    FightLogic::Instance().OnExit();
    Hide();
}

}  // namespace bellhop
