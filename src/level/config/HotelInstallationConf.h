#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "level/config/HotelInstallationType.h"

namespace bellhop {

class TableRow;

/// The entry of a per-level list for an upgrade level: the last one when the list is shorter, 0 when it is empty.
template <class T>
T AtLevel(const std::vector<T>& values, int level) {
    return values.empty() ? T{} : values[std::clamp(level, 1, static_cast<int>(values.size())) - 1];
}

/// An installation or a dish: a row of a hotel's table "installation".
struct HotelInstallationConf {
    void SetProperty(TableRow& row);

    /// The texts of `name` and `itemlog`.
    std::string Name() const;
    std::string Itemlog() const;

    int id = 0;
    /// String ids of the name and the description.
    int name = 0;
    int itemlog = 0;
    HotelInstallationType installationType = HotelInstallationType::Food;
    /// The address of its picture in the upgrade window.
    std::string prefab;
    /// The level from which it is usable.
    int unlock = 0;
    /// The installation whose upgrade level it shares; 0 for none.
    int belong = 0;
    /// The highest upgrade level until the hotel's spur road opens.
    int maxLv = 0;
    /// The first and the last string id of what the staff say about an upgrade.
    std::vector<int> sceneDialog;

    // The step from each upgrade level to the next, in diamonds, gold and seconds; empty when there are no upgrades.
    std::vector<int> upgradeGem;
    std::vector<int> upgradePrices;
    std::vector<int> upgradeDuration;

    // One entry for each upgrade level.
    std::vector<int> checkInRewards;
    std::vector<int> checkOutRewards;
    /// Gold for what it makes or serves.
    std::vector<int> golds;
    std::vector<float> workTimes;
    /// Portions or places.
    std::vector<int> count;
    /// Seconds of a guest's first patience gear here, or that its dish stays fresh.
    std::vector<float> ordersWaitTime;
};

}  // namespace bellhop
