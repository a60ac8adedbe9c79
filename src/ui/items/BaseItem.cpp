/*
 * Fills item cells with an icon and a count, reusing a row's children from one call to the next.
 */
#include "ui/items/BaseItem.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "ui/items/ItemDisplay.h"
#include "ui/widgets/AutoSizeImage.h"

namespace bellhop {

void BaseItem::FillRow(Node& row, std::span<const int> itemids, std::span<const int> nums) {
    // The shorter list decides: three ids with two counts fill two cells. A row needs at least one
    // child to clone from if anything is to be shown.
    const int count = static_cast<int>(std::min(itemids.size(), nums.size()));
    while (row.ChildCount() < count) {
        row.Child(0).Clone(row);
    }
    for (int i = 0; i < row.ChildCount(); ++i) {
        row.Child(i).SetActive(i < count);
        if (i < count) {
            row.Child(i).Require<BaseItem>()->SetData(itemids[i], nums[i]);
        }
    }
}

void BaseItem::CacheComponents() {
    icon_ = node().Require<AutoSizeImage>("imgIcon");
    txtNum_ = node().Require<Label>("txtNum");
    // Find, not Require, since a cell may lack the mark; SetComplete then does nothing.
    objComplete_ = node().Find("objComplete");
}

void BaseItem::SetData(int itemid, int num) {
    icon_->SetSprite(ItemDisplay::Icon(itemid));
    txtNum_->SetText("x" + ItemDisplay::CountText(itemid, num));
}

void BaseItem::SetComplete(bool complete) {
    if (objComplete_) {
        objComplete_->SetActive(complete);
    }
}

}  // namespace bellhop
