#pragma once

#include <vector>

namespace bellhop {

/// Items with their counts, each item listed once, in the order in which they first came.
struct ItemList {
    void Add(int itemId, int count);
    void Add(const std::vector<int>& ids, const std::vector<int>& counts);

    std::vector<int> itemIds;
    std::vector<int> counts;
};

}  // namespace bellhop
