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
    /// Grants the pack, reports it to analytics with that reason and detail, and shows it to the player.
    void Award(std::string_view reason, std::string_view detail) const;
    /// One kind of item, without a wrapping of its own.
    bool IsPlainItem() const { return itemid.size() == 1 && icon.empty(); }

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
