/*
 * Connects the hub's button to the battle pass: open state and remaining time are read from
 * BattlePassCompontent at each call, and after the automatic openings either the points of a
 * victory fly in or leftover rewards are offered.
 */
#include "liveops/battlepass/BattlePassButton.h"

#include "hub/feature/FunctionOpenCheck.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "ui/window/WinName.h"

namespace bellhop {

BattlePassButton::BattlePassButton(FunctionOpenCheck& owner) : FullScreenButton(owner, WinName::BattlePass) {}

bool BattlePassButton::Open() const {
    return BattlePassCompontent::Instance().OpenStatus();
}

void BattlePassButton::Refresh() {
    button.StartCountdown();
}

float BattlePassButton::OverTime() const {
    return BattlePassCompontent::Instance().GetOverTime();
}

void BattlePassButton::OnAutoOpenEnd() {
    BattlePassCompontent& pass = BattlePassCompontent::Instance();
    const bool backFromVictory =
        LevelCompontents::Instance().isVictory && LevelMgr::Instance().enterMainStatus == EnterMainStatus::FromLevel;
    // UpdateScore resets the points to 0 when no season runs, so a victory after the season's end
    // still reaches AutoOpenWin.
    if (backFromVictory && pass.LastAddScore() > 0) {
        button.PlayRewardFlyAni(FlyFrom::Above, pass.LastAddScore());
    } else {
        pass.AutoOpenWin();
    }
}

}  // namespace bellhop
