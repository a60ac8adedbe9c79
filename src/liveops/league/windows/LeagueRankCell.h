#pragma once

#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

struct RankData;

/// A row of the ranking: place, avatar, name, score, the tier that it leads to, and its reward.
class LeagueRankCell : public ZScrollCell {
public:
    void OnShow(int idx) override;
    /// Shows the player's current row.
    void ChangeData();
    void ChangeBgAlpha(float alpha);

private:
    void CacheComponents() override;
    void ShowPerson(const RankData& row);
    void ShowPlace();
    void ShowZone();
    void OnClickGift();

    int rank_ = 0;
};

}  // namespace bellhop
