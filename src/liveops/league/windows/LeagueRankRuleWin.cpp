/*
 * Binds the close button of the rules and returns the player to the ladder window on closing.
 */
#include "liveops/league/windows/LeagueRankRuleWin.h"

#include "ui/window/WindowMgr.h"

namespace bellhop {

void LeagueRankRuleWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindClose("content/closeBtn");
}

void LeagueRankRuleWin::OnClickClose() {
    Hide();
    WindowMgr::Instance().OpenWin(WinName::LeagueMatch);
}

}  // namespace bellhop
