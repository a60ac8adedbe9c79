/*
 * Fills a tier of the league from its table row and finds the pack that a finishing rank earns
 * there, either for a given tier or for the player's present one.
 */
#include "liveops/league/LeagueRankConf.h"

#include <algorithm>

#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/PackSteps.h"
#include "shop/packs/GiftPackConf.h"

namespace bellhop {

void LeagueRankConf::SetProperty(TableRow& row) {
    row.Read(id, icon, Localized{name}, uplv, downlv,
             Converted{[this](std::string_view cell) { return ParsePackSteps(cell, giftRanks, rankgifts); }},
             rankcount);
}

const GiftPackConf* LeagueRankConf::RankGift(int rank) const {
    // The first step not below the rank wins, so giftRanks must rise: with 1, 3, 10, rank 2 gets
    // the second pack and rank 11 none.
    const auto step = std::ranges::lower_bound(giftRanks, rank);
    return step == giftRanks.end() ? nullptr
                                   : GiftPackConfMgr::Instance().GetModel(rankgifts[step - giftRanks.begin()]);
}

const GiftPackConf* LeagueRankConfMgr::GetCurRankGift(int rank) const {
    const LeagueRankConf* tier = Find(LeagueCompontent::Instance().CurRank());
    return tier ? tier->RankGift(rank) : nullptr;
}

}  // namespace bellhop
