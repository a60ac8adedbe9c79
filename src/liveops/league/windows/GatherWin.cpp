/*
 * One window serves several contest targets. Each target has its own panel with the same child
 * names, and OnShow activates the one that matches the current contest; the later handlers then
 * work through panel_. Score and progress are filled once per show, while the countdown is renewed
 * by SecondsUpdate, which also closes the window when time is up.
 */
#include "liveops/league/windows/GatherWin.h"

#include <algorithm>
#include <utility>

#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/presentation/SpineAniHandle.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/windows/LeagueView.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr std::pair<TargetTpye, std::string_view> kPanels[] = {
    {TargetTpye::MatchKey, "content/objDoor"},
    {TargetTpye::Like, "content/objLike"},
    {TargetTpye::Smile, "content/objSmell"},
};

}  // namespace

void GatherWin::CacheComponent() {
    WindowBase::CacheComponent();
    for (const auto& [target, path] : kPanels) {
        const std::string panel(path);
        BindClose(panel + "/btnClose");
        BindButton(panel + "/btnRule", {this, [] { WindowMgr::Instance().OpenWin(WinName::GatherRule); }});
        BindButton(panel + "/btnGift", {this, &GatherWin::OnClickGift});
        BindButton(panel + "/btnPlay", {this, &GatherWin::OnClickPlay});
    }
    // The first panel stands in for a contest whose target has no entry in kPanels.
    panel_ = Child(kPanels[0].second);
}

void GatherWin::OnShow() {
    WindowBase::OnShow();
    const LeagueCompontent& league = LeagueCompontent::Instance();
    for (const auto& [target, path] : kPanels) {
        // Every panel is switched off here and the chosen one switched on after the loop, so just
        // one is left active.
        Child(path)->SetActive(false);
        if (target == league.CurConf()->target) {
            panel_ = Child(path);
        }
    }
    panel_->SetActive(true);

    const int goal = league.CurConf()->Goal();
    const int score = league.MyRank()->score;
    const bool reached = score >= goal;
    // The casts keep the division from truncating, and the bar is capped at full: 30 of 40 fills
    // 0.75, and 50 of 40 fills 1.
    panel_->Require<Image>("imgProgress")->fill.amount =
        std::min(static_cast<float>(score) / static_cast<float>(goal), 1.0F);
    UIExp::setText(panel_->Require<Label>("txtScore"), score);
    UIExp::setText(panel_->Require<Label>("txtTotal"), goal);
    panel_->At("objComplete").SetActive(reached);
    panel_->Require<SpineAniHandle>("btnGift/gift")
        ->PlayAniByName(reached ? "libao1-state2" : "libao1-state4", /*loop=*/true);
    LeagueView::ShowClaimOrPlay(*panel_->Require<Button>("btnPlay"), "txtBtnDes", reached);
    AddSecondsUpdateTimer();
}

void GatherWin::SecondsUpdate() {
    panel_->Require<Label>("txtTime")->SetText(LeagueView::TimeLeft());
    // At exactly 0 the window stays open; it closes once the value is negative.
    if (LeagueCompontent& league = LeagueCompontent::Instance(); league.GetOverTime() < 0) {
        Hide();
        league.EndWithoutReward();
    }
}

void GatherWin::OnClickGift() {
    const std::string& pack = LeagueCompontent::Instance().CurConf()->TicketPack();
    LeagueView::ShowGiftTip(GiftPackConfMgr::Instance().GetModel(pack), panel_->At("btnGift"));
}

void GatherWin::OnClickPlay() {
    Hide();
    // The league is asked again at the click, so the action does not depend on the look the button
    // was given in OnShow.
    if (LeagueCompontent& league = LeagueCompontent::Instance(); league.HasTicketsReward()) {
        league.RecevedTicket();
    } else {
        WindowMgr::Instance().OpenWin(WinName::LevelData);
    }
}

}  // namespace bellhop
