/*
 * Shows the current contest's picture and, on closing, leads either to the contest window or to
 * the contest's end.
 */
#include "liveops/league/windows/GatherBeginWin.h"

#include "engine/ui/Image.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueCompontent.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void GatherBeginWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindClose();
    // The go button is bound as a close button too, so OnClickClose decides what follows.
    BindClose("content/btnGo");
}

void GatherBeginWin::OnShow() {
    WindowBase::OnShow();
    UIExp::setSprite(Widget<Image>("content/imgIcon"), LeagueCompontent::Instance().CurConf()->BeginPicture());
}

void GatherBeginWin::OnClickClose() {
    Hide();
    // Time is checked at the click, as it may have run out while the window stood open.
    if (LeagueCompontent& league = LeagueCompontent::Instance(); league.TimeRemains()) {
        WindowMgr::Instance().OpenWin(WinName::Gather);
    } else {
        league.EndWithoutReward();
    }
}

}  // namespace bellhop
