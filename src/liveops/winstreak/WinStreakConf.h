#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A day's win-streak challenge: a row of the table "WinStreak".
struct WinStreakConf {
    static constexpr int kMilestones = 3;

    void SetProperty(TableRow& row) {
        row.Read(id, target, giftId, time, range);
        if (target.size() != kMilestones || giftId.size() != kMilestones || target.back() <= 0) {
            row.Fail("needs three milestones above 0, each with a pack");
            target.assign(kMilestones, 1);
            giftId.resize(kMilestones);
        }
    }

    int FullStreak() const { return target.back(); }

    int id = 0;
    /// The wins in a row that each milestone needs, ascending, and its reward pack.
    std::vector<int> target;
    std::vector<std::string> giftId;
    /// Unused: a challenge always lasts until midnight.
    int time = 0;
    /// The highest level number within a hotel at which this row is chosen.
    int range = 0;
};

/// The win-streak challenges, the one for the lowest levels first.
class WinStreakConfMgr : public TableManager<WinStreakConf, WinStreakConfMgr> {
public:
    std::string_view TableName() const override { return "WinStreak"; }
};

}  // namespace bellhop
