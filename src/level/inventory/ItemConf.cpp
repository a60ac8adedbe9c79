/*
 * Swaps the general gold id for the current hotel's own before the lookup; other ids pass
 * unchanged.
 */
#include "level/inventory/ItemConf.h"

#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"

namespace bellhop {

const ItemConf* ItemConfMgr::GetModel(int id) const {
    return TableManager::GetModel(id == ItemId::Gold ? ItemComponent::Instance().ChapterGoldId() : id);
}

}  // namespace bellhop
