/*
 * Draws the pieces that several league windows share: the countdown, the target's sprite, a gift
 * tip, a tier badge, the ladder of tiers and the claim-or-play button. The functions keep no
 * state; they take what they show from the arguments, the singletons or the tables at the time of
 * the call. BuildLadder fills its badges through ShowTier, so a rung and a single badge look
 * alike.
 */
#include "liveops/league/windows/LeagueView.h"

#include <algorithm>
#include <ranges>

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/LeagueRankConf.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

namespace Text {
constexpr int LeaguePlay = 10009;
constexpr int LeagueClaim = 10606;
}  // namespace Text

std::string LeagueView::TimeLeft() {
    // A contest that has run out shows zero instead of a negative time.
    return TimeUtils::ConvertTimeToHHMMSS(std::max(LeagueCompontent::Instance().GetOverTime(), 0.0F));
}

std::string LeagueView::TargetIcon() {
    return LevelCompontents::Instance().GetTargetIcon(LeagueCompontent::Instance().CurConf()->target);
}

void LeagueView::ShowGiftTip(const GiftPackConf* pack, const Node& at) {
    if (pack) {
        UIUtils::ShowItemTip(*pack, at.Position(), "奖  励");
    }
}

void LeagueView::ShowTier(Node& badge, const LeagueRankConf& tier) {
    UIExp::setSprite(badge.Require<Image>("ZImage"), tier.icon);
    badge.Require<Label>("txtLv")->SetText(tier.name);
}

std::vector<Node*> LeagueView::BuildLadder(Node& top) {
    std::vector<Node*> rungs;
    for (const LeagueRankConf& tier : LeagueRankConfMgr::Instance().GetAllModel() | std::views::reverse) {
        Node& rung = rungs.empty() ? top : top.Clone(*top.Parent());
        // With a badge 100 high, the third rung finds two listed and moves down by 200. The first
        // moves by 0.
        rung.placement.anchoredPosition.y -= top.Size().y * static_cast<float>(rungs.size());
        ShowTier(rung, tier);
        rungs.push_back(&rung);
    }
    return rungs;
}

void LeagueView::ShowClaimOrPlay(Button& button, std::string_view label, bool claim) {
    button.node().Require<Label>(label)->SetText(
        StringConfMgr::GetLanguage(claim ? Text::LeagueClaim : Text::LeaguePlay));
    button.interactable = claim || !LevelCompontents::Instance().HotelHasComplate();
    // Set both ways, so a button grayed earlier gets its colour back.
    UIUtils::SetGray(button.node(), !button.interactable);
}

}  // namespace bellhop
