/*
 * Builds level packs from the global configuration and prices them from the store table, reading
 * both anew on each call.
 */
#include "liveops/battlepass/PassLevelPack.h"

#include "framework/tables/GlobalConfMgr.h"
#include "shop/store/StoreConf.h"

namespace bellhop {

PassLevelPack PassLevelPack::At(int index) {
    // The record must hold at least two numbers: the levels, then the store row.
    const std::vector<int>& record = GlobalConfMgr::Instance().GetBattlePassBuyLv(index);
    return {.levels = record[0], .storeId = record[1]};
}

std::optional<PassLevelPack> PassLevelPack::SoldAs(int storeId) {
    for (int index = 0; index < kOffered; ++index) {
        if (const PassLevelPack pack = At(index); pack.storeId == storeId) {
            return pack;
        }
    }
    return std::nullopt;
}

int PassLevelPack::Price() const {
    const StoreConf* product = StoreConfMgr::Instance().GetModel(storeId);
    // A store row that is missing gives a price of 0.
    return product ? product->price : 0;
}

}  // namespace bellhop
