/*
 * Chooses between the running count and the text for a waiting reward, reading both states from
 * WinStreakComponent afresh on each call.
 */
#include "liveops/winstreak/WinStreakTips.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/winstreak/WinStreakComponent.h"

namespace bellhop {

namespace Text {
constexpr int WinsInARow = 10777;
constexpr int StreakRewardWaiting = 10778;
}  // namespace Text

void WinStreakTips::Show(Node& tip) {
    const WinStreakComponent& streak = WinStreakComponent::Instance();
    // Once nothing is left to win, only an unclaimed reward keeps the note visible.
    tip.SetActive(!streak.ComplatedAll() || streak.HasWinStreakReward());
    tip.Require<Label>("ZText")->SetText(streak.ComplatedAll()
                                             ? StringConfMgr::GetLanguage(Text::StreakRewardWaiting)
                                             : StringConfMgr::GetLanguage(Text::WinsInARow, streak.WinStreakCount()));
}

}  // namespace bellhop
