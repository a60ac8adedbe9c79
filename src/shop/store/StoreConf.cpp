/*
 * Reads product rows and derives from them what a purchase gives now and how it is priced.
 * Doubling depends on the player's purchase record, so it is worked out on each call and not
 * stored.
 */
#include "shop/store/StoreConf.h"

#include <algorithm>

#include "framework/core/Counts.h"
#include "framework/text/StringConfMgr.h"
#include "hub/state/GlobCompontents.h"
#include "shop/ShopTexts.h"

namespace bellhop {

void StoreConf::SetProperty(TableRow& row) {
    row.Read(id, type, itemId, num, price, originalPrice, firstDouble, icon, mostPopular, Localized{des}, firstOpen,
             storeGoods, unlocklevel, productType);
    // Other code pairs the two lists by index. After reporting the error, both are cut to the
    // shorter length: three items with two counts leave two of each.
    if (itemId.size() != num.size()) {
        row.Fail("there must be one count for each item");
        itemId.resize(std::min(itemId.size(), num.size()));
        num.resize(itemId.size());
    }
}

bool StoreConf::DoublesNow() const {
    return firstDouble == 1 && !GlobCompontents::Instance().CheckFirstRecharge(id);
}

std::vector<int> StoreConf::CountsNow() const {
    std::vector<int> counts = num;
    if (DoublesNow()) {
        for (int& count : counts) {
            count = Counts::Times(count, 2);
        }
    }
    return counts;
}

std::string StoreConf::PriceText() const {
    return StringConfMgr::GetLanguage(Text::StorePrice, price);
}

int StoreConf::PriceInTenths() const {
    constexpr int kWhole = 10;
    // Adding originalPrice - 1 rounds up: 25 instead of 60 gives (250 + 59) / 60 = 5 tenths.
    // Without an original price the result is 10, no discount.
    return originalPrice > 0 ? (price * kWhole + originalPrice - 1) / originalPrice : kWhole;
}

}  // namespace bellhop
