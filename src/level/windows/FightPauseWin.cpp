/*
 * Handles the pause of a level. Continue applies the selected boosters and resumes the fight; Exit
 * resumes nothing but passes on to the confirmation window of the road being played. The button
 * layout is set on each show, because the first level cannot be quit.
 */
#include "level/windows/FightPauseWin.h"

#include "engine/controls/Button.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "level/windows/LevelTexts.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

// On the spur road the stored number is used as it is only while CurSpurlevel equals the level in
// play. Otherwise 1 is added: a TempSpurLevel of 4 gives 5.
int NumberBeingPlayed(const LevelCompontents& level) {
    if (!level.IsSpurLevel()) {
        return level.TempLevel();
    }
    // An attempt on the spur road sets its progress back in advance, in case the level is lost.
    return level.TempSpurLevel() + (level.CurSpurlevel() == level.CurLevel() ? 0 : 1);
}

}  // namespace

void FightPauseWin::CacheComponent() {
    WindowBase::CacheComponent();
    btnContinue_ = BindButton("btnContinue", {this, &FightPauseWin::OnClickContinue});
    btnExit_ = BindButton("btnExit", {this, &FightPauseWin::OnClickExit});
    txtLevel_ = Widget<Label>("txtLevel");
    // Must be read before OnShow writes 0 to the same field.
    continueX_ = btnContinue_->node().placement.anchoredPosition.x;
    boosters_.Bind(Transform());
}

void FightPauseWin::OnShow() {
    WindowBase::OnShow();
    const LevelCompontents& level = LevelCompontents::Instance();
    const bool canQuit = level.CurLevel() != HotelIds::FirstLevel;
    btnExit_->node().SetActive(canQuit);
    btnContinue_->node().placement.anchoredPosition.x = canQuit ? continueX_ : 0;
    txtLevel_->SetText(StringConfMgr::GetLanguage(Text::LevelTitle, NumberBeingPlayed(level)));
    boosters_.UpdateData(Name());
}

void FightPauseWin::OnClickContinue() {
    // Comes before ResumeFight, so that the selection is applied before the level goes on.
    boosters_.ApplySelected("场内道具");
    Hide();
    FightLogic::Instance().ResumeFight();
}

void FightPauseWin::OnClickExit() {
    Hide();
    const bool onSpurRoad = LevelCompontents::Instance().IsSpurLevel();
    WindowMgr::Instance().OpenWin(onSpurRoad ? WinName::SpurLevelExit : WinName::FightExit);
}

}  // namespace bellhop
