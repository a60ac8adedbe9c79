#pragma once

#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// The reward of one day of the sign-in calendar: a row of the table "sign".
struct SignConf {
    static constexpr int kDays = 7;
    /// The last week repeats for ever.
    static constexpr int kWeeks = 3;

    /// The day of the calendar, from 1 to 7, that a row's id stands for.
    static constexpr int DayOf(int id) { return id % kDays == 0 ? kDays : id % kDays; }

    void SetProperty(TableRow& row) {
        row.Read(id, itemid, num, quality, type);
        if (itemid.empty() || itemid.size() != num.size()) {
            row.Fail("a day needs items and an amount for each");
            type = 0;
        }
    }

    int id = 0;
    std::vector<int> itemid;
    std::vector<int> num;
    /// Picks a larger picture of the item; 0 for its icon.
    int quality = 0;
    /// The week, from 1.
    int type = 0;
};

/// The sign-in calendar.
class SignConfMgr : public TableManager<SignConf, SignConfMgr> {
public:
    std::string_view TableName() const override { return "sign"; }
};

}  // namespace bellhop
