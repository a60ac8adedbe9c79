/*
 * Looks up the gold track's product id in the global table.
 */
#include "shop/store/GoldTrack.h"

#include "framework/tables/GlobalConfMgr.h"

namespace bellhop {

int GoldTrack::StoreId() const {
    return GlobalConfMgr::Instance().GetInt(GlobalId::BattlePassStoreId);
}

}  // namespace bellhop
