/*
 * Reads reward packs and pays them out, with itemid and num kept as parallel lists: the reader
 * makes them equally long, and granting, reporting and showing then pass them on together.
 */
#include "shop/packs/GiftPackConf.h"

#include <algorithm>

#include "level/inventory/ItemComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/items/DisplayItemWin.h"

namespace bellhop {

void GiftPackConf::SetProperty(TableRow& row) {
    row.Read(id, itemid, num, icon);
    if (itemid.size() != num.size()) {
        row.Fail("every item needs one amount");
        // Three items with two amounts keep the first two pairs.
        itemid.resize(std::min(itemid.size(), num.size()));
        num.resize(itemid.size());
    }
}

void GiftPackConf::Grant() const {
    ItemComponent::Instance().AddItems(itemid, num);
}

void GiftPackConf::Award(std::string_view reason, std::string_view detail) const {
    Grant();
    DataCollectMgr::Instance().CollectResourceGet(itemid, num, reason, detail);
    DisplayItemWin::Open(itemid, num);
}

}  // namespace bellhop
