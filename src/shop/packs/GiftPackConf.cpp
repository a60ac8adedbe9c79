#include "shop/packs/GiftPackConf.h"

#include <algorithm>

#include "level/inventory/ItemComponent.h"

namespace bellhop {

void GiftPackConf::SetProperty(TableRow& row) {
    row.Read(id, itemid, num, icon);
    if (itemid.size() != num.size()) {
        row.Fail("every item needs one amount");
        itemid.resize(std::min(itemid.size(), num.size()));
        num.resize(itemid.size());
    }
}

void GiftPackConf::Grant() const {
    ItemComponent::Instance().AddItems(itemid, num);
}

}  // namespace bellhop
