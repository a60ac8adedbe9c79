#include "playtest/data/DataCheck.h"
#include "shop/packs/GiftPackConf.h"

namespace bellhop {

void CheckShopTables(DataCheck& check) {
    check.Table<GiftPackConfMgr>("giftpack", [&](const GiftPackConf& row) {
        for (const int item : row.itemid) {
            check.RequireItem(item);
        }
        if (!row.icon.empty()) {
            check.RequireSprite(row.icon);
        }
    });
}

}  // namespace bellhop
