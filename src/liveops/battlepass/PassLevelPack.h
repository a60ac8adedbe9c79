#pragma once

#include <optional>

namespace bellhop {

/// A number of pass levels that is sold for money.
struct PassLevelPack {
    /// How many packs the window offers.
    static constexpr int kOffered = 2;

    static PassLevelPack At(int index);
    /// The pack that a store row stands for, if any.
    static std::optional<PassLevelPack> SoldAs(int storeId);

    int Price() const;

    int levels = 0;
    int storeId = 0;
};

}  // namespace bellhop
