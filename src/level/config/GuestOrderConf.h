#pragma once

#include <string>
#include <vector>

#include "framework/tables/TableRow.h"
#include "level/config/OrderType.h"

namespace bellhop {

/// A kind of guest: a row of a hotel's table "customers".
struct GuestOrderConf {
    void SetProperty(TableRow& row) {
        row.Read(id, roomId, path, totalOrder, appearDelay, selfneed, selfneedinterval);
        if (path.empty()) {
            row.Fail("a guest needs an itinerary");
            path = {OrderType::Leave};
        }
    }

    const std::vector<OrderType>& Path() const { return path; }
    OrderType FirstStop() const { return path.empty() ? OrderType::Other : path.front(); }
    bool ChecksInFirst() const { return FirstStop() == OrderType::CheckIn || FirstStop() == OrderType::Valet; }
    int SelfTotalOrder() const { return static_cast<int>(selfneed.size()); }

    std::string id;
    /// The room or table that the guest asks for.
    int roomId = 0;
    /// The stops, in visiting order.
    std::vector<OrderType> path;
    /// How many room-service orders the guest makes.
    int totalOrder = 0;
    /// Seconds after the previous guest; 0 for the usual gap.
    float appearDelay = 0;
    /// The needs that the guest brings along, as at the bath house, and the seconds before each is shown.
    std::vector<int> selfneed;
    std::vector<float> selfneedinterval;
};

}  // namespace bellhop
