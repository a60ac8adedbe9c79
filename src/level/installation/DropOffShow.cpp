/*
 * Switches a sprite node on with an item's icon and off again, and shows nothing while it holds no
 * renderer.
 */
#include "level/installation/DropOffShow.h"

#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "level/config/HotelConfigHepler.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void DropOffShow::Init(Node& root) {
    itemRoot_ = root.Require<SpriteRenderer>();
    Hide();
}

void DropOffShow::Show(int id, bool half) {
    if (!itemRoot_) {
        return;
    }
    curId_ = id;
    halfShow_ = half;
    itemRoot_->node().SetActive(true);
    const std::string icon = HotelConfigHepler::Instance().GetNeedResPath(id, OrderType::Other);
    // A half show has a sprite of its own, found by adding "-half" to the item's path.
    UIExp::SetSRSprite(itemRoot_, half ? icon + "-half" : icon);
}

void DropOffShow::Hide() {
    // curId_ keeps the old item, but GetShowId gives 0 once the node is inactive.
    halfShow_ = false;
    if (itemRoot_) {
        itemRoot_->node().SetActive(false);
    }
}

bool DropOffShow::HasShow() const {
    return itemRoot_ && itemRoot_->node().Active();
}

}  // namespace bellhop
