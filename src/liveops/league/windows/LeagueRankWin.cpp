/*
 * Hosts the ranking and the collective goals, and turns from playing to claiming when the contest
 * ends. OnShow starts both widgets, and robot updates then refresh one or the other. A claim is
 * not carried out at the click: OnClickPlay stores it in afterHide_, and OnHide passes it to the
 * progress widget, which may still have rewards to show.
 */
#include "liveops/league/windows/LeagueRankWin.h"

#include <utility>

#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/LeagueRankConf.h"
#include "liveops/league/windows/LeagueRankList.h"
#include "liveops/league/windows/LeagueView.h"
#include "liveops/league/windows/ProgressGifts.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void LeagueRankWin::CacheComponent() {
    WindowBase::CacheComponent();
    list_ = Widget<LeagueRankList>("content/ZScrollView");
    progressGifts_ = Widget<ProgressGifts>("content/objAllGifts/ProgressGifts");
    btnPlay_ = BindButton("content/btnPlay", {this, &LeagueRankWin::OnClickPlay});
    BindButton("content/btnRule", {this, &LeagueRankWin::OnClickRule});
    BindClose();
}

void LeagueRankWin::AddListener() {
    AddListen(EvtName::LeagueRobotUpdate, {this, &LeagueRankWin::OnRobotUpdate});
}

void LeagueRankWin::OnShow() {
    WindowBase::OnShow();
    LeagueCompontent& league = LeagueCompontent::Instance();
    const GatherConf& contest = *league.CurConf();
    LeagueView::ShowTier(*Child("content/imgRankIcon"), *league.CurRankConf());
    list_->Show();

    Child("content/objAllGifts")->SetActive(contest.hasall);
    if (contest.hasall) {
        UIExp::setSprite(Widget<Image>("content/objAllGifts/imgTarget"), LeagueView::TargetIcon());
        // The bar starts from the last total, and ShowCollective then moves it to the current one,
        // so this call has to come first.
        progressGifts_->Init(contest.allscoregress, contest.allScoreGifts, league.LastTotalScore());
        league.UpdateAllGiftRank(/*online=*/false);
        ShowCollective();
    }
    AddSecondsUpdateTimer();
}

void LeagueRankWin::OnHide() {
    WindowBase::OnHide();
    list_->Stop();
    // The exchange empties afterHide_, so a stored claim is handed over once. On an ordinary close
    // it is already empty and nothing follows.
    progressGifts_->FinishNow(std::exchange(afterHide_, {}));
}

void LeagueRankWin::SecondsUpdate() {
    LeagueCompontent& league = LeagueCompontent::Instance();
    // Read once, so that both buttons and the claim label agree within one update.
    const bool running = league.TimeRemains();
    if (!running) {
        // The claim pays for the rank that the list shows.
        league.CatchUpToEnd();
    }
    Widget<Label>("content/txtTime")->SetText(LeagueView::TimeLeft());
    Child("content/btnRule")->SetActive(running);
    Child("content/btnClose")->SetActive(running);
    LeagueView::ShowClaimOrPlay(*btnPlay_, "txtPlayDes", /*claim=*/!running);
}

void LeagueRankWin::ShowCollective() {
    LeagueCompontent& league = LeagueCompontent::Instance();
    progressGifts_->UpdateGress(league.TotalScore());
    league.RecevedAllGiftRewards();
}

void LeagueRankWin::OnRobotUpdate(const Args& args) {
    // Any update other than a collective one is taken as a change of the ranking.
    if (args.Get<LeagueUpdate>(0) == LeagueUpdate::Collective) {
        ShowCollective();
    } else {
        list_->Refresh();
    }
}

void LeagueRankWin::OnClickRule() {
    Hide();
    // With this parent set, closing the ladder window does not make it open the ranking by itself.
    WindowMgr::Instance().OpenWin(WinName::LeagueMatch)->SetParentWin(WinName::LeagueRank);
}

void LeagueRankWin::OnClickPlay() {
    LeagueCompontent& league = LeagueCompontent::Instance();
    // The time is asked again, because the contest may have ended since the last update set the
    // button's label.
    if (league.TimeRemains()) {
        Hide();
        WindowMgr::Instance().OpenWin(WinName::LevelData);
        return;
    }
    // The day's last steps may have reached a goal while the window was open. Its reward is shown first.
    league.UpdateAllGiftRank(/*online=*/false);
    // This must be stored before Hide, as OnHide is what picks it up.
    afterHide_ = {&league, &LeagueCompontent::RecevedRankRewards};
    Hide();
}

}  // namespace bellhop
