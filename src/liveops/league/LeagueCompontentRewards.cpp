// What a contest pays: the ticket, the collective goals and the final rank.
#include <algorithm>
#include <string>

#include "framework/save/DataUtils.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/LeagueRankConf.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Awards the pack, if there is one, and then goes on to that window.
void AwardAndOpen(const GiftPackConf* pack, std::string_view reason, std::string_view detail, std::string_view next) {
    WindowMgr& windows = WindowMgr::Instance();
    if (pack) {
        pack->Award(reason, detail);
        // The next window is handed to DisplayItem rather than opened here, so that it follows the
        // display of the pack instead of covering it.
        windows.GetWindow(WinName::DisplayItem)->SetHideBackWin(next);
    } else {
        windows.OpenWin(next);
    }
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::League);
}

}  // namespace

bool LeagueCompontent::HasTicketsReward() const {
    // openStatus_ is tested first because the ranking and curConf_ may be missing without a
    // contest. The lowest threshold is enough: with nums of 10, 20 and 30, a score of 10 earns a
    // ticket. The list must not be empty.
    return openStatus_ && !ticketsReceved_ && TimeRemains() && MyRank()->score >= std::ranges::min(curConf_->nums);
}

bool LeagueCompontent::HasRankReward() const {
    // Leaves openStatus_ out, since LoadContest uses this very result to decide whether a finished
    // contest is still open.
    return ticketsReceved_ && !curRankGiftReceved_ && !TimeRemains();
}

bool LeagueCompontent::HasAllGiftReward() const {
    // A goal is due above the paid mark and up to the total: with goals of 100, 300 and 600, a
    // mark of 100 and a total of 450, only 300 is due.
    const auto due = [this](int goal) { return goal > lastTotalScore_ && goal <= totalScore_; };
    return openStatus_ && curConf_->hasall && ticketsReceved_ && std::ranges::any_of(curConf_->allscoregress, due);
}

bool LeagueCompontent::RedPoint() const {
    return openStatus_ && (HasTicketsReward() || HasRankReward() || HasAllGiftReward());
}

bool LeagueCompontent::RecevedTicket() {
    if (!openStatus_ || ticketsReceved_) {
        return false;
    }
    // Set before the award, so a further call during the display returns false.
    SetTicketsReceved(true);
    AwardAndOpen(GiftPackConfMgr::Instance().GetModel(curConf_->TicketPack()), "联赛门票领取", "联赛门票礼包",
                 WinName::LeagueMatch);
    return true;
}

void LeagueCompontent::RecevedRankRewards() {
    if (!openStatus_ || !HasRankReward()) {
        return;
    }
    // The statistics and the pack below must go by the final rank, not by the last one shown.
    CatchUpToEnd();
    DataCollectMgr::Instance().CollectStats(DataCollectKey::Gather, {{"gather_level", CurRankConf()->name},
                                                                     {"gather_score", MyRank()->score},
                                                                     {"gather_rank", std::to_string(MyRank()->currank)},
                                                                     {"gather_finish", std::to_string(curConf_->id)}});
    // Must come before ResetStatus, which may start the next contest and clear the flag for it.
    // Set afterwards, it would mark the new contest's reward as taken.
    SetRankGiftReceved(true);
    // The next contest replaces both the tier and the ranking.
    const GiftPackConf* pack = CurRankConf()->RankGift(MyRank()->currank);
    // Settled before any window opens, so that LeagueEnd finds the old tier in lastRank_ and, if a
    // contest has started, the new one in curRank_.
    ResetStatus();
    AwardAndOpen(pack, "联赛奖励领取", "联赛奖励礼包", WinName::LeagueEnd);
}

void LeagueCompontent::RecevedAllGiftRewards() {
    if (!curConf_) {
        return;
    }
    // Goals and packs belong together by position, so allScoreGifts needs an entry for each goal.
    for (std::size_t i = 0; i < curConf_->allscoregress.size(); ++i) {
        const int goal = curConf_->allscoregress[i];
        if (goal <= lastTotalScore_ || goal > totalScore_) {
            continue;
        }
        if (const GiftPackConf* pack = GiftPackConfMgr::Instance().GetModel(curConf_->allScoreGifts[i])) {
            pack->Grant();
            DataCollectMgr::Instance().CollectResourceGet(pack->itemid, pack->num, "联赛集体目标", "联赛集体目标");
        }
    }
    // The mark moves to the total itself, not to the last goal paid. A goal without a pack is
    // passed over for good.
    SetLastTotalScore(totalScore_);
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::League);
}

void LeagueCompontent::SetTicketsReceved(bool taken) {
    ticketsReceved_ = taken;
    DataUtils::SaveData(PlayerPrefsKey::LeagueTicketsReceved, taken ? 1 : 0);
}

void LeagueCompontent::SetRankGiftReceved(bool taken) {
    curRankGiftReceved_ = taken;
    DataUtils::SaveData(PlayerPrefsKey::LeagueRankGiftReceved, taken ? 1 : 0);
}

// LoadContest reads this mark back, so goals paid before a restart are not paid again.
void LeagueCompontent::SetLastTotalScore(int total) {
    lastTotalScore_ = total;
    DataUtils::SaveData(PlayerPrefsKey::LeaguePaidScore, total);
}

}  // namespace bellhop
