#pragma once

#include <functional>

#include "framework/core/Singleton.h"

namespace bellhop {

/// All that the store and the offers know of the battle pass: whether its gold track is for sale, and as what.
class GoldTrack : public Singleton<GoldTrack> {
public:
    /// A season is open and its gold track has not been bought.
    bool OnSale() const { return saleRule && saleRule(); }
    int StoreId() const;

    /// Answers OnSale.
    std::function<bool()> saleRule;
};

}  // namespace bellhop
