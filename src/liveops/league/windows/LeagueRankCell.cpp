/*
 * Draws one row of the ranking from the data at a list index. OnShow stores the rank in rank_
 * before the helpers run, because place, gift and tier change are all worked out from it, and so
 * is a later tap on the gift. The same class serves as the floating copy of the player's row,
 * which ChangeData refills from the player's current place.
 */
#include "liveops/league/windows/LeagueRankCell.h"

#include <fmt/format.h>

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/save/PlayerBaseData.h"
#include "liveops/head/HeadConf.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/LeagueRankConf.h"
#include "liveops/league/windows/LeagueView.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr int kMedals = 3;
/// The player's row while the climb to it has yet to be shown.
constexpr float kAwaitedAlpha = 0.5F;

}  // namespace

void LeagueRankCell::CacheComponents() {
    node().Require<Button>("btnGift")->onClick.Add({this, &LeagueRankCell::OnClickGift});
}

void LeagueRankCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    const LeagueRanking& ranking = LeagueCompontent::Instance().Ranking();
    const RankData* row = ranking.GetRankData(idx);
    // Past either end of the ranking the cell keeps its earlier contents.
    if (!row) {
        return;
    }
    rank_ = row->currank;
    // LeagueRankList makes the cell at the old place transparent during a climb, so a cell that is
    // filled again must be made visible.
    node().opacity = 1;
    UIExp::setSprite(node().Require<Image>("imgCellBg"), row->IsPlayer() ? "phb-bg9-2" : "phb-bg9-1");
    // Rows are compared by address, because during a climb the row left behind is a copy of the
    // player's and IsPlayer() cannot tell the two apart.
    ChangeBgAlpha(row == ranking.MyRank() && ranking.Climbed() ? kAwaitedAlpha : 1);
    UIExp::setSprite(node().Require<Image>("imgTarget"), LeagueView::TargetIcon());
    UIExp::setText(node().Require<Label>("txtScore"), row->score);
    ShowPerson(*row);
    ShowPlace();
    ShowZone();
}

void LeagueRankCell::ChangeData() {
    OnShow(LeagueCompontent::Instance().MyRank()->index);
    // OnShow dims the background while a climb is pending, but the floating row that acts it out
    // is shown in full.
    ChangeBgAlpha(1);
}

void LeagueRankCell::ChangeBgAlpha(float alpha) {
    node().At("imgCellBg").opacity = alpha;
}

void LeagueRankCell::ShowPerson(const RankData& row) {
    const PlayerBaseData& player = PlayerBaseData::Instance();
    node().Require<Label>("txtName")->SetText(row.IsPlayer() ? player.Name() : row.name);
    ShowAvatar(node().Require<Image>("imgHead"), row.IsPlayer() ? player.Headid() : row.head);
    ShowAvatar(node().Require<Image>("imgHeadBox"), row.IsPlayer() ? player.HeadBoxId() : row.headBox);
}

void LeagueRankCell::ShowPlace() {
    UIExp::setText(node().Require<Label>("txtRanking"), rank_);
    Node& medal = node().At("imgRankBg");
    // Ranks 1 to 3 get a medal. Equal scores share a rank, so several rows can wear the same one.
    medal.SetActive(rank_ >= 1 && rank_ <= kMedals);
    if (medal.Active()) {
        UIExp::setSprite(medal.Require<Image>(), fmt::format("rank-{}", rank_));
    }
    const GiftPackConf* pack = LeagueRankConfMgr::Instance().GetCurRankGift(rank_);
    node().At("btnGift").SetActive(pack != nullptr);
    if (pack) {
        UIExp::setSprite(node().Require<Image>("btnGift/imgGift"),
                         pack->icon.empty() ? "txz_icon-baoxiang" : pack->icon);
    }
}

void LeagueRankCell::ShowZone() {
    const LeagueCompontent& league = LeagueCompontent::Instance();
    const LeagueRankConf& tier = *league.CurRankConf();
    // Small ranks are good: with uplv 5 and downlv 16, ranks 1 to 5 give 1, ranks from 16 on give
    // -1, and those between give 0. Promotion is tested first and wins if the two ranges overlap.
    const int change = rank_ <= tier.uplv ? 1 : rank_ >= tier.downlv ? -1 : 0;
    // If no tier has the neighbouring id, next is null and the row shows the current tier without
    // an arrow.
    const LeagueRankConf* next = change == 0 ? nullptr : LeagueRankConfMgr::Instance().Find(tier.id + change);
    UIExp::setSprite(node().Require<Image>("imgRank"), next ? next->icon : tier.icon);
    // After missed days the rank alone no longer decides.
    node().At("imgChangeTip").SetActive(next && league.SincelastendDays() <= 0);
    UIExp::setSprite(node().Require<Image>("imgChangeTip"), change > 0 ? "icon_arrow_up" : "icon_arrow_down");
}

void LeagueRankCell::OnClickGift() {
    LeagueView::ShowGiftTip(LeagueRankConfMgr::Instance().GetCurRankGift(rank_), node().At("btnGift"));
}

}  // namespace bellhop
