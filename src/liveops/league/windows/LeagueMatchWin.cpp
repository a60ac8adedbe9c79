/*
 * Shows the ladder with the player's rung lit, along with the contest's target and the time left.
 * The rungs are built once in CacheComponent; OnShow finds the player's one, sizes the scroll
 * content and scrolls to it. Both the end of the contest and a plain close can lead to the
 * ranking.
 */
#include "liveops/league/windows/LeagueMatchWin.h"

#include "engine/controls/ScrollArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/LeagueRankConf.h"
#include "liveops/league/windows/LeagueView.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void LeagueMatchWin::CacheComponent() {
    WindowBase::CacheComponent();
    imgRanks_ = LeagueView::BuildLadder(*Child("content/ZScrollView/ViewPort/Content/imgRankIcon"));
    BindButton("content/btnRule", {this, &LeagueMatchWin::OnClickRule});
    BindClose();
}

void LeagueMatchWin::OnShow() {
    WindowBase::OnShow();
    const LeagueCompontent& league = LeagueCompontent::Instance();
    Widget<Label>("content/txtTarget")->SetText(StringConfMgr::GetLanguage(league.CurConf()->TargetText()));
    Widget<Label>("content/txtInfor")->SetText(StringConfMgr::GetLanguage(league.CurConf()->Description()));
    UIExp::setSprite(Widget<Image>("content/imgTarget"), LeagueView::TargetIcon());

    // The highest tier comes first, so with 10 rungs tier 1 is at index 9. A tier outside 1 to the
    // rung count makes at() throw.
    const Node* mine = imgRanks_.at(imgRanks_.size() - league.CurRank());
    for (Node* rung : imgRanks_) {
        rung->Require<Image>()->SetEnabled(rung == mine);
    }
    // The first rung starts in the middle of the view, and every other one can be scrolled there.
    ScrollArea* ladder = Widget<ScrollArea>("content/ZScrollView");
    // One step of scrolling is added for each rung after the first: 10 rungs of height 100 in a
    // view of 500 give a content height of 1400.
    const float step = mine->Size().y;
    ladder->Content().SetSize({mine->Size().x, ladder->Viewport().Size().y + step * (std::ssize(imgRanks_) - 1.0F)});
    // The offset is the distance below the first rung: with that at 0 and the player's at -300, it
    // is 300.
    ladder->SetOffset(imgRanks_.front()->LocalPosition().y - mine->LocalPosition().y);
    AddSecondsUpdateTimer();
}

void LeagueMatchWin::SecondsUpdate() {
    Widget<Label>("content/txtTime")->SetText(LeagueView::TimeLeft());
    if (!LeagueCompontent::Instance().TimeRemains()) {
        Hide();
        WindowMgr::Instance().OpenWin(WinName::LeagueRank);
    }
}

void LeagueMatchWin::OnClickRule() {
    Hide();
    WindowMgr::Instance().OpenWin(WinName::LeagueRankRule);
}

void LeagueMatchWin::OnClickClose() {
    Hide();
    // LeagueRankWin sets itself as the parent when it opens this window; the ranking is opened
    // here only without a parent.
    if (parentWin.empty()) {
        WindowMgr::Instance().OpenWin(WinName::LeagueRank);
    }
}

}  // namespace bellhop
