#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"

namespace bellhop {

struct GiftPackConf;

/// A tier of the league: a row of the table "leaguerank".
struct LeagueRankConf {
    void SetProperty(TableRow& row);

    /// The reward for finishing at that rank; null when there is none.
    const GiftPackConf* RankGift(int rank) const;

    /// 1 is the lowest.
    int id = 0;
    std::string icon;
    std::string name;
    /// This rank or a better one is promoted; `downlv` or a worse one is demoted.
    int uplv = 0;
    int downlv = 0;
    /// The worst rank that each pack is given for, rising.
    std::vector<int> giftRanks;
    std::vector<std::string> rankgifts;
    /// The length of the ranking, with the player.
    int rankcount = 1;
};

/// The tiers, from the lowest up.
class LeagueRankConfMgr : public TableManager<LeagueRankConf, LeagueRankConfMgr> {
public:
    std::string_view TableName() const override { return "leaguerank"; }

    int TopTier() const { return static_cast<int>(rows_.size()); }
    /// The reward for that rank in the player's tier; null when there is none.
    const GiftPackConf* GetCurRankGift(int rank) const;
};

}  // namespace bellhop
