/*
 * Shows the missed targets of a lost spur level and how the player can go on. The close buttons
 * and a fully watched video both end in OnClickClose, which reports the defeat to FightLogic; the
 * video merely sets a flag beforehand.
 */
#include "hub/spur/SpurLevelFailWin.h"

#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "hub/spur/SpurTexts.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "level/windows/LevelTexts.h"
#include "shop/ads/AdMgr.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void SpurLevelFailWin::CacheComponent() {
    WindowBase::CacheComponent();
    levelTargetCom_.Init(*Child("LevelTargetCom"), Name());
    BindClose("btnCloseRePlay");
    BindClose("btnExit");
    BindButton("btnAd", {this, &SpurLevelFailWin::OnClickAd});
    BindButton("btnUpgrade", {this, [] { WindowMgr::Instance().OpenWin(WinName::Upgrade); }});
}

void SpurLevelFailWin::OnShow() {
    WindowBase::OnShow();
    levelTargetCom_.UpdateData();
    const LevelCompontents& level = LevelCompontents::Instance();
    const int reason = IsConditionFailure(level.failReason) ? Text::ConditionBroken : Text::TargetMissed;
    Widget<Label>("txtFailCountTip")->SetText(StringConfMgr::GetLanguage(reason));

    // Exit and video buttons exclude each other: a checkpoint has no progress to lose, so no video
    // is offered there.
    const bool checkpoint = HotelIds::OpensSpurGroup(level.CurLevel());
    Child("btnExit")->SetActive(checkpoint);
    Child("btnAd")->SetActive(!checkpoint);
    Widget<Label>("txtFailTips")
        ->SetText(StringConfMgr::GetLanguage(checkpoint ? Text::SpurCheckpoint : Text::SpurVideoKeepsProgress));
}

void SpurLevelFailWin::OnClickAd() {
    AdMgr::Instance().ShowRewardAd({this, &SpurLevelFailWin::OnAdBack}, "支线关卡失败不回退");
}

void SpurLevelFailWin::OnAdBack(bool result) {
    // An answer that comes after the defeat was confirmed must not end whatever is being played by then.
    if (result && IsShow()) {
        // Must be set before OnClickClose, so that the flag already stands when FightLogic ends
        // the level.
        LevelCompontents::Instance().spurLevelBack = true;
        OnClickClose();
    }
}

// Hiding also makes IsShow false, which is what lets OnAdBack drop a video answer that arrives
// later.
void SpurLevelFailWin::OnClickClose() {
    Hide();
    FightLogic::Instance().OnCanelReive();
}

}  // namespace bellhop
