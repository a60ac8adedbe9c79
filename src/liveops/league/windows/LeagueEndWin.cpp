/*
 * Tells the player how the contest ended and acts out the move on the ladder. OutcomeOf picks the
 * texts and the scene from the current and the last tier. OnShow places the row of badges at the
 * old tier, and the slide to the new one waits until the opening animation is over. When the hide
 * animation has ended, control goes back to the league.
 */
#include "liveops/league/windows/LeagueEndWin.h"

#include "engine/ui/Label.h"
#include "framework/presentation/DTContorl.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/windows/LeagueView.h"

namespace bellhop {
namespace {

/// The string ids of one way for a contest to end, and the node that acts it out.
struct Outcome {
    int title;
    int description;
    std::string_view scene;
};

constexpr Outcome kPromoted{10810, 10790, "promoted"};
constexpr Outcome kStayed{10811, 10791, "stayed"};
constexpr Outcome kDemoted{10812, 10809, "demoted"};
constexpr Outcome kAbsent{10826, 10827, "stayed"};

constexpr float kLitHeight = 76;
constexpr float kTierMoveSeconds = 1.5F;

const Outcome& OutcomeOf(const LeagueCompontent& league) {
    // Tested first, so missed days outweigh any change of tier.
    if (league.SincelastendDays() > 0) {
        return kAbsent;
    }
    if (league.CurRank() == league.LastRank()) {
        return kStayed;
    }
    // A larger number is a higher tier: going from 3 to 4 is a promotion.
    return league.CurRank() > league.LastRank() ? kPromoted : kDemoted;
}

}  // namespace

void LeagueEndWin::CacheComponent() {
    WindowBase::CacheComponent();
    tranIconsRoot_ = Child("content/rankIcons/tranIconsRoot");
    LeagueView::BuildLadder(tranIconsRoot_->Child(0));
    BindClose();
}

void LeagueEndWin::OnShow() {
    WindowBase::OnShow();
    const LeagueCompontent& league = LeagueCompontent::Instance();
    const Outcome& outcome = OutcomeOf(league);
    Widget<Label>("content/txtTitle")->SetText(StringConfMgr::GetLanguage(outcome.title));
    Widget<Label>("content/txtDes")->SetText(StringConfMgr::GetLanguage(outcome.description));
    for (Node* scene : Child("content/scenes")->Children()) {
        scene->SetActive(scene->name == outcome.scene);
    }
    tranIconsRoot_->SetLocalPosition({0, HeightFor(league.LastRank())});
}

float LeagueEndWin::HeightFor(int tier) const {
    // Badges run from the highest tier down, so a tier is counted from the end: of 10 children,
    // tier 1 is child 9. Subtracting its y brings it to the lit height, so a badge at -200 puts
    // the row at 276.
    return kLitHeight - tranIconsRoot_->Child(tranIconsRoot_->ChildCount() - tier).LocalPosition().y;
}

void LeagueEndWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    DTContorl::MoveLocalY(*tranIconsRoot_, HeightFor(LeagueCompontent::Instance().CurRank()), kTierMoveSeconds);
}

void LeagueEndWin::OnHide() {
    WindowBase::OnHide();
    // The slide may still be running when the window is closed early, and must not outlive it.
    DTContorl::KillTweener(*tranIconsRoot_);
}

void LeagueEndWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    LeagueCompontent::Instance().OnEndWinHide();
}

}  // namespace bellhop
