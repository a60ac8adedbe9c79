/*
 * Fills the cell of one item with its icon and its amount. Unlimited energy and timed boosters get
 * an "m" after the number, as in "x30m"; other items, and ids without a configuration, read "x30".
 */
#include "shop/store/StoreObjItemScript.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "level/inventory/ItemConf.h"
#include "ui/items/ItemDisplay.h"
#include "ui/widgets/AutoSizeImage.h"

namespace bellhop {

void StoreObjItemScript::SetData(int id, int num) {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(id);
    const bool minutes = item && (item->type == ItemType::UnlimitedEnergy || item->type == ItemType::TimedBooster);
    node().Require<AutoSizeImage>("imgIcon")->SetSprite(ItemDisplay::Icon(id));
    node().Require<Label>("txtNum")->SetText(fmt::format("x{}{}", num, minutes ? "m" : ""));
}

}  // namespace bellhop
