#pragma once

#include "shop/store/SingleGoodsCell.h"

namespace bellhop {

/// The store's tall card for a product with several items, and for the battle pass's gold track.
class CollectionGoodsCell : public SingleGoodsCell {
public:
    /// `index` is the card's line in the list, which decides its colour.
    void SetData(const StoreConf& cf, int index);

protected:
    void OnClickBuy() override;

private:
    bool IsGoldTrack() const;
    void ShowFurtherItems();
};

}  // namespace bellhop
