#pragma once

#include "framework/tables/TableRow.h"

namespace bellhop {

/// The advice to bring installation `id` to level `lv`: a row of a hotel's table "recommend".
struct InstallationRecommend {
    void SetProperty(TableRow& row) { row.Read(id, lv, order); }

    int id = 0;
    int lv = 0;
    /// Lower comes first.
    int order = 0;
};

}  // namespace bellhop
