/*
 * Builds the store's full list and its short list from the product rows. UpdateShowConifgs clears
 * both, then adds the gold track if it is on sale, the collections through ListCollection, and
 * last the single goods in pairs. The gold track and the collections take a whole line each, so
 * they must be in place before the room left for singles is counted.
 */
#include <algorithm>
#include <span>

#include "level/progress/LevelCompontents.h"
#include "shop/store/GoldTrack.h"
#include "shop/store/StoreConf.h"

namespace bellhop {
namespace {

/// The collections that the short list can hold; the second only if there is room.
constexpr int kFirstCollection = 61;
constexpr int kSecondCollection = 62;
/// The short list has four lines of two places, and the last place is the "more" button's.
constexpr int kShortListPlaces = 7;

// An odd number of goods leaves the second place of the last line null: three goods give {a, b}
// and {c, null}.
void AppendInPairs(std::vector<StoreLine>& lines, std::span<const StoreConf* const> goods) {
    for (std::size_t i = 0; i < goods.size(); i += 2) {
        lines.push_back({goods[i], i + 1 < goods.size() ? goods[i + 1] : nullptr});
    }
}

}  // namespace

void StoreConfMgr::UpdateShowConifgs() {
    allConfigs_.clear();
    firstOpenConfigs_.clear();
    const int goldTrackId = GoldTrack::Instance().StoreId();
    if (const StoreConf* goldTrack = GoldTrack::Instance().OnSale() ? GetModel(goldTrackId) : nullptr) {
        allConfigs_.push_back({goldTrack});
        firstOpenConfigs_.push_back({goldTrack});
    }

    std::vector<const StoreConf*> singles;
    for (const StoreConf& product : rows_) {
        if (product.storeGoods != 1 || product.id == goldTrackId) {
            continue;
        }
        if (product.IsCollection()) {
            ListCollection(product);
        } else {
            singles.push_back(&product);
        }
    }
    AppendInPairs(allConfigs_, singles);

    // Each line so far uses up two places: with the gold track and one collection, 7 - 2 * 2
    // leaves room for 3 singles. The full list is already filled, so cutting singles down does not
    // shorten it.
    const int freePlaces = std::max(kShortListPlaces - 2 * static_cast<int>(firstOpenConfigs_.size()), 0);
    singles.resize(std::min(singles.size(), static_cast<std::size_t>(freePlaces)));
    AppendInPairs(firstOpenConfigs_, singles);
}

void StoreConfMgr::ListCollection(const StoreConf& collection) {
    canFirstOpen_ = collection.unlocklevel <= LevelCompontents::Instance().CurMaxLevel();
    if (!canFirstOpen_) {
        return;
    }
    allConfigs_.push_back({&collection});
    if (collection.id == kFirstCollection || (collection.id == kSecondCollection && firstOpenConfigs_.size() <= 1)) {
        firstOpenConfigs_.push_back({&collection});
    }
}

}  // namespace bellhop
