#pragma once

#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

class CollectionGoodsCell;
class FreeGiftScript;
class SingleGoodsCell;
struct StoreConf;

/// One line of the store: a collection, or up to two single goods one above the other.
class StoreCell : public ZScrollCell {
public:
    void OnShow(int idx) override;

protected:
    void CacheComponents() override;

private:
    void FillSlot(SingleGoodsCell& slot, const StoreConf* product);

    CollectionGoodsCell* collection_ = nullptr;
    SingleGoodsCell* top_ = nullptr;
    SingleGoodsCell* bottom_ = nullptr;
    FreeGiftScript* freeGift_ = nullptr;
    Node* btnMore_ = nullptr;
};

}  // namespace bellhop
