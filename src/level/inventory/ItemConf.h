#pragma once

#include <string>
#include <string_view>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// What granting or spending an item means. Types that the inventory has no rule for are simply counted.
enum class ItemType {
    Booster = 1,
    /// The amount is minutes.
    UnlimitedEnergy = 2,
    Currency = 3,
    Costume = 4,
    Pieces = 5,
    ReviveCoin = 6,
    /// The amount is minutes.
    TimedBooster = 7,
    Ticket = 8,
    EnergyCapacity = 9,
    UpgradePrivilege = 10,
};

/// A row of the table "item".
struct ItemConf {
    void SetProperty(TableRow& row) { row.Read(id, Localized{name}, Localized{des}, type, icon, lightBg); }

    /// The id of pieces tells what they make: 3102 makes item 2 out of 10.
    int WholeId() const { return id % 10; }
    int PiecesPerWhole() const { return id % 1000 / 10; }
    /// Whether its count is minutes, which lengthen a time that it lasts.
    bool IsTimed() const { return type == ItemType::UnlimitedEnergy || type == ItemType::TimedBooster; }

    int id = 0;
    std::string name;
    std::string des;
    ItemType type = ItemType::Booster;
    std::string icon;
    /// The glow behind the icon where the item is a reward.
    std::string lightBg;
};

/// Everything that the player can own.
class ItemConfMgr : public TableManager<ItemConf, ItemConfMgr> {
public:
    std::string_view TableName() const override { return "item"; }

    /// ItemId::Gold answers with the row of the current hotel's gold.
    const ItemConf* GetModel(int id) const override;
};

}  // namespace bellhop
