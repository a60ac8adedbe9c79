/*
 * Drives the ranking list and a floating copy of the player's row. If the ranking holds a climb,
 * OnListReady scrolls to the old place, and LiftRow, ShowNewRank, Rise and EndClimb follow, each
 * started by the one before through stage_. Without a climb, LateUpdate holds the copy at the edge
 * of the list while the real row is out of sight. EndClimb removes the row left behind and
 * refreshes, which leads into that second state.
 */
#include "liveops/league/windows/LeagueRankList.h"

#include <utility>

#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/windows/LeagueRankCell.h"
#include "ui/scroll/ZScrollView.h"

namespace bellhop {
namespace {

constexpr int kRowsAboveOldPlace = 2;
constexpr float kScrollSeconds = 1;
// A little longer than the scroll, so that the row is lifted when the list should have come to
// rest.
constexpr float kLiftDelay = 1.1F;
constexpr float kPauseSeconds = 0.5F;
constexpr float kRiseSeconds = 1.5F;

const LeagueRanking& Standings() {
    return LeagueCompontent::Instance().Ranking();
}

int RowCount() {
    return static_cast<int>(Standings().Rows().size());
}

}  // namespace

void LeagueRankList::Read(const Element& fields) {
    list_ = node().Require<ZScrollView>();
    floating_ = node().Require<LeagueRankCell>(fields.Require<std::string>("floating"));
    above_ = &node().At(fields.Require<std::string>("above"));
    below_ = &node().At(fields.Require<std::string>("below"));
}

void LeagueRankList::Show() {
    Stop();
    list_->Init(RowCount(), {this, &LeagueRankList::OnListReady});
}

void LeagueRankList::Refresh() {
    // While the list is still being filled nothing is lost by returning, as OnListReady reads the
    // ranking afresh.
    if (!list_->Initing()) {
        Stop();
        OnListReady();
    }
}

void LeagueRankList::Stop() {
    // Each stage starts the next, so killing the running one ends the whole climb.
    stage_.Kill();
    tracking_ = false;
    floating_->node().SetActive(false);
}

void LeagueRankList::OnListReady() {
    // The ranking may have changed while the cells came in.
    list_->ReBuildList(RowCount(), /*restPos=*/false);
    if (!Standings().Climbed()) {
        // The copy is filled once here; LateUpdate then only moves it and switches it on or off.
        floating_->ChangeData();
        tracking_ = true;
        return;
    }
    list_->MoveEnable(false);
    list_->MoveToCellByTime(Standings().MyLastRank()->index - kRowsAboveOldPlace, kScrollSeconds);
    After(kLiftDelay, {this, &LeagueRankList::LiftRow});
}

void LeagueRankList::After(float seconds, Action step) {
    stage_ = Tweens::Wait(*this, seconds).OnComplete(std::move(step));
}

void LeagueRankList::LiftRow() {
    const int oldPlace = Standings().MyLastRank()->index;
    floating_->node().SetActive(true);
    // The copy first shows the old row at that row's own height, so it starts out looking like the
    // row it covers.
    floating_->OnShow(oldPlace);
    floating_->node().SetPosition({above_->Position().x, HeightOf(oldPlace)});
    After(kPauseSeconds, {this, &LeagueRankList::ShowNewRank});
}

void LeagueRankList::ShowNewRank() {
    const ZScrollCacheCell* oldPlace = list_->GetCellByIndex(Standings().MyLastRank()->index);
    // A row out of view may have no cell, and then there is nothing to hide.
    if (oldPlace && oldPlace->cacheCell) {
        oldPlace->cacheCell->node().opacity = 0;
    }
    floating_->ChangeData();
    After(kPauseSeconds, {this, &LeagueRankList::Rise});
}

void LeagueRankList::Rise() {
    const int place = Standings().MyRank()->index;
    float height = HeightOf(place);
    // If the new place lies above the upper waiting spot, the list scrolls to it while the copy
    // rises no further than that spot.
    if (height > above_->Position().y) {
        list_->MoveToCellByTime(place, kScrollSeconds);
        height = above_->Position().y;
    }
    stage_ = Tweens::MoveAxis(floating_->node(), 1, height, kRiseSeconds).OnComplete({this, &LeagueRankList::EndClimb});
}

void LeagueRankList::EndClimb() {
    // The old row must go before the refresh; otherwise Climbed() would still hold and the climb
    // would start over.
    LeagueCompontent::Instance().RemoveMyLastRank();
    Refresh();
}

void LeagueRankList::LateUpdate() {
    if (!tracking_) {
        return;
    }
    // Within a pixel of either place the real row is as good as the copy.
    const float height = HeightOf(Standings().MyRank()->index);
    const Node* edge = height > above_->Position().y + 1   ? above_
                       : height < below_->Position().y - 1 ? below_
                                                           : nullptr;
    floating_->node().SetActive(edge != nullptr);
    if (edge) {
        floating_->node().SetPosition(edge->Position());
    }
}

float LeagueRankList::HeightOf(int index) const {
    // Half a row is taken off to get from its upper edge to its middle: an edge at -300 with a
    // height of 100 gives -350.
    const Vec2 middle = list_->GetCellPosByIndex(index) - Vec2{0, floating_->node().Size().y / 2};
    return list_->Content().WorldTransform().Apply(middle).y;
}

}  // namespace bellhop
