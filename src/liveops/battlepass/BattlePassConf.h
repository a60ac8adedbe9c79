#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A season of the battle pass: a row of the table "battlepass".
struct BattlePassConf {
    /// Added to a season's id, it gives the id of its variant row.
    static constexpr int kVariantOffset = 100;

    void SetProperty(TableRow& row) { row.Read(id, freegift, goldgift, opentime, continuetime, lastinterval, winbg); }

    bool IsVariant() const { return id > kVariantOffset; }
    /// The season that this row describes.
    int key() const { return IsVariant() ? id - kVariantOffset : id; }
    bool MayStartIn(int month) const { return opentime.size() != 2 || (opentime[0] <= month && month <= opentime[1]); }

    int id = 0;
    /// The reward packs by pass level. The gold track has one more, the chest, which repeats for every further level.
    std::vector<std::string> freegift;
    std::vector<std::string> goldgift;
    /// The first and the last month in which the season may start; empty for any.
    std::vector<int> opentime;
    /// In days: the season's length, and the gap since the end of the previous one.
    int continuetime = 0;
    int lastinterval = 0;
    /// The sprite behind the pass window.
    std::string winbg;
};

/// The seasons.
class BattlePassConfMgr : public TableManager<BattlePassConf, BattlePassConfMgr> {
public:
    std::string_view TableName() const override { return "battlepass"; }

    /// The season's variant row while the variant switch is on.
    const BattlePassConf* GetModel(int season) const override;
};

}  // namespace bellhop
