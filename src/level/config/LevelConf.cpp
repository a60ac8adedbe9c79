/*
 * Reads a level's row, turning its room-service column into groups, and finds the level's guests
 * through HotelConfigHepler on first use.
 */
#include "level/config/LevelConf.h"

#include <algorithm>

#include "framework/core/ZLogger.h"
#include "framework/tables/TableRow.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"

namespace bellhop {

void LevelConf::SetProperty(TableRow& row) {
    std::vector<std::vector<int>> needfood;
    // The columns are taken by position, so the unread ones still need their placeholders.
    row.Read(id, /*number*/ Unread{}, limitTime, conditions, target, targetNum, orderInterval, mode, customersid,
             Separated{needfood, "|,"}, recommenditem, /*spur*/ Unread{}, reward);
    for (std::vector<int>& group : needfood) {
        if (group.empty()) {
            row.Fail("a room-service group is empty");
        } else {
            foodOrders_.push_back({std::move(group)});
        }
    }
}

const std::vector<const GuestOrderConf*>& LevelConf::GuestOrderDatas() const {
    // Later calls return the stored list, even an empty one, so a missing guest is reported once
    // per level row.
    if (guests_) {
        return *guests_;
    }
    guests_.emplace();
    for (const std::string& guestId : customersid) {
        const auto& rows = HotelConfigHepler::Instance().GetHotelGuestOrderConfs(HotelIds::HotelOf(id));
        // Of two rows with one id, the later holds.
        const auto row = std::ranges::find(rows.rbegin(), rows.rend(), guestId, &GuestOrderConf::id);
        if (row != rows.rend()) {
            // Points into the hotel's rows, which must stay in place as long as this list.
            guests_->push_back(&*row);
        } else {
            ZLogger::LogError("level {} lists the guest \"{}\", which its hotel does not have", id, guestId);
        }
    }
    return *guests_;
}

}  // namespace bellhop
