/*
 * Keeps two parallel vectors in step: the count at an index belongs to the id at the same index,
 * so both must change together.
 */
#include "ui/items/ItemList.h"

#include <algorithm>

#include "framework/core/Counts.h"

namespace bellhop {

void ItemList::Add(int itemId, int count) {
    const auto listed = std::ranges::find(itemIds, itemId);
    if (listed != itemIds.end()) {
        int& listedCount = counts[listed - itemIds.begin()];
        listedCount = Counts::Add(listedCount, count);
    } else {
        itemIds.push_back(itemId);
        counts.push_back(count);
    }
}

void ItemList::Add(const std::vector<int>& ids, const std::vector<int>& nums) {
    // Where the lists differ in length, the surplus entries of the longer one are ignored.
    for (std::size_t i = 0; i < std::min(ids.size(), nums.size()); ++i) {
        Add(ids[i], nums[i]);
    }
}

}  // namespace bellhop
