/*
 * Runs the pop-up of a lost level. Each show refreshes the targets and picks one of two messages
 * by the stored fail reason; the buttons start the level again, leave the fight or open the
 * upgrades.
 */
#include "level/windows/FailWin.h"

#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "level/windows/LevelTexts.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void FailWin::CacheComponent() {
    WindowBase::CacheComponent();
    txtFailCountTip_ = Widget<Label>("txtFailCountTip");
    levelTargetCom_.Init(*Child("LevelTargetCom"), Name());
    BindButton("btnReplay", {this, &FailWin::OnClickReplay});
    BindButton("btnCloseRePlay", {this, &FailWin::OnClickCloseRePlay});
    BindButton("btnUpgrade", {this, &FailWin::OnClickBtnUpgrade});
}

void FailWin::OnShow() {
    WindowBase::OnShow();
    levelTargetCom_.UpdateData();
    const bool ruleBroken = IsConditionFailure(LevelCompontents::Instance().failReason);
    txtFailCountTip_->SetText(StringConfMgr::GetLanguage(ruleBroken ? Text::ConditionBroken : Text::TargetMissed));
}

void FailWin::OnClickReplay() {
    // A refused start leaves the window open, so the player can still press the other buttons.
    if (LevelCompontents::Instance().TryStartLevel()) {
        Hide();
        WindowMgr::Instance().OpenWin(WinName::LevelData);
    }
}

void FailWin::OnClickCloseRePlay() {
    Hide();
    FightLogic::Instance().LeaveFight();
}

// Does not call Hide itself, as the fight is neither restarted nor left here.
void FailWin::OnClickBtnUpgrade() {
    WindowMgr::Instance().OpenWin(WinName::Upgrade);
}

}  // namespace bellhop
