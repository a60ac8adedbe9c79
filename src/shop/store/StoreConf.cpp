#include "shop/store/StoreConf.h"

#include <algorithm>

namespace bellhop {

void StoreConf::SetProperty(TableRow& row) {
    row.Read(id, type, itemId, num, price, originalPrice, firstDouble, icon, mostPopular, Localized{des}, firstOpen,
             storeGoods, unlocklevel, productType);
    if (itemId.size() != num.size()) {
        row.Fail("there must be one count for each item");
        itemId.resize(std::min(itemId.size(), num.size()));
        num.resize(itemId.size());
    }
}

}  // namespace bellhop
