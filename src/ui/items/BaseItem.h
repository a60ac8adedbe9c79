#pragma once

#include <span>

#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

class AutoSizeImage;
class Label;

/// An item's icon and count, on its own or as the cell of a list.
class BaseItem : public ZScrollCell {
public:
    /// Shows the items in the cells that are `row`'s children. It clones the first for more, and hides spare ones.
    static void FillRow(Node& row, std::span<const int> itemids, std::span<const int> nums);

    void SetData(int itemid, int num);
    /// Ticks the cell off, if it has the mark for that.
    void SetComplete(bool complete);

protected:
    void CacheComponents() override;

private:
    AutoSizeImage* icon_ = nullptr;
    Label* txtNum_ = nullptr;
    Node* objComplete_ = nullptr;
};

}  // namespace bellhop
