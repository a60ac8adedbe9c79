#pragma once

#include <vector>

#include "framework/tables/TableRow.h"

namespace bellhop {

/// A need that combines the products of several installations: a row of a hotel's table "need".
struct NeedConf {
    void SetProperty(TableRow& row) { row.Read(id, foods); }

    int id = 0;
    std::vector<int> foods;
};

}  // namespace bellhop
