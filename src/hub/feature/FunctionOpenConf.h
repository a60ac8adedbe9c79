#pragma once

#include <string>
#include <string_view>

#include "framework/tables/TableManager.h"
#include "hub/feature/FunctionOpenType.h"

namespace bellhop {

/// When a feature opens: a row of the table "functionopen".
struct FunctionOpenConf {
    void SetProperty(TableRow& row) {
        row.Read(id, functionType, limit, param);
        if (id != static_cast<int>(functionType)) {
            row.Fail("the id must be the number of the feature");
        }
    }

    int id = 0;
    FunctionOpenType functionType{};
    /// Winning this main level opens the feature; 0 for open from the start.
    int limit = 0;
    /// The feature's own settings. For a button: the level from which it is shown locked, and the string id of its tip.
    std::string param;
};

/// The features and their levels.
class FunctionOpenConfMgr : public TableManager<FunctionOpenConf, FunctionOpenConfMgr> {
public:
    std::string_view TableName() const override { return "functionopen"; }
};

}  // namespace bellhop
