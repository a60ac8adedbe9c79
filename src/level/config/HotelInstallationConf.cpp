/*
 * Reads an installation's row, rejects upgrade lists that don't fit together, and looks its texts
 * up by string id on each call.
 */
#include "level/config/HotelInstallationConf.h"

#include "framework/tables/TableRow.h"
#include "framework/text/StringConfMgr.h"

namespace bellhop {

void HotelInstallationConf::SetProperty(TableRow& row) {
    row.Read(id, name, upgradeGem, upgradePrices, checkInRewards, checkOutRewards, golds, upgradeDuration, unlock,
             workTimes, count, ordersWaitTime, prefab, itemlog, belong, sceneDialog, installationType, maxLv);

    // Each entry is a step between two levels, so three steps allow a `maxLv` of up to 4. A row
    // without diamonds skips the check.
    const std::size_t steps = upgradeGem.size();
    if (steps > 0 &&
        (upgradePrices.size() != steps || upgradeDuration.size() != steps || maxLv > static_cast<int>(steps) + 1)) {
        row.Fail("every upgrade level needs its diamonds, its gold and its delivery time");
    }
}

std::string HotelInstallationConf::Name() const {
    return StringConfMgr::GetLanguage(name);
}

std::string HotelInstallationConf::Itemlog() const {
    return StringConfMgr::GetLanguage(itemlog);
}

}  // namespace bellhop
