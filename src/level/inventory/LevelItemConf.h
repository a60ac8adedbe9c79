#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"
#include "level/config/LevelItemType.h"

namespace bellhop {

/// A booster: a row of the table "levelitem".
struct LevelItemConf {
    void SetProperty(TableRow& row) {
        row.Read(id, itemid, price, unlock, itemType, idleName, activeName);
        if (price.size() < 2) {
            row.Fail("a price needs the currency and the amount");
            price.resize(2);
        }
    }

    int Currency() const { return price[0]; }
    int UnitPrice() const { return price[1]; }

    int id = 0;
    /// The item that one use takes.
    int itemid = 0;
    std::vector<int> price;
    /// The main level from which it is available.
    int unlock = 0;
    LevelItemType itemType = LevelItemType::MoveSpeed;
    /// The animations of its button, at rest and when selected.
    std::string idleName;
    std::string activeName;
};

/// The boosters.
class LevelItemConfMgr : public TableManager<LevelItemConf, LevelItemConfMgr> {
public:
    std::string_view TableName() const override { return "levelitem"; }
};

}  // namespace bellhop
