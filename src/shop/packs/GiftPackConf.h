#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A reward pack, the form in which every feature names its rewards: a row of the table "giftpack".
struct GiftPackConf {
    void SetProperty(TableRow& row);

    /// Puts the pack's items into the inventory. Showing and reporting them is up to the caller.
    void Grant() const;

    std::string id;
    /// The items in display order, and the amount of each.
    std::vector<int> itemid;
    std::vector<int> num;
    std::string icon;
};

/// The reward packs.
class GiftPackConfMgr : public TableManager<GiftPackConf, GiftPackConfMgr> {
public:
    std::string_view TableName() const override { return "giftpack"; }
};

}  // namespace bellhop
