#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/core/ZProperty.h"

namespace bellhop {

/// The gold that each open hotel pays by itself every few hours, collected on the chapter map.
class HotelProfits {
public:
    /// Reads each hotel's amount and period from the global parameters.
    void Init();

    /// The time from which the hotel pays again; empty when it has never been collected.
    std::string GetHotelNextProfitTime(int hotel) const;

    /// Whether the hotel's gold can be collected now.
    bool IsReceivedProfit(int hotel) const;

    /// Collects the gold of the selected hotel, if it is due.
    void ReceivedProfit();

    /// The hours of the hotel's period; nothing for a hotel that pays no profit.
    std::optional<int> PeriodHours(int hotel) const;

    /// Starts the hotel's next period now.
    void UpdateHotelProfitTime(int hotel);

    /// Keeps `profitTime` up to date.
    void FixedUpdate();

    /// The hotel selected on the chapter map; 0 for none.
    int selectHotelId = 0;

    /// The selected hotel's countdown, or its amount once that is due.
    ZProperty<std::string> profitTime;

private:
    struct Rate {
        int gold = 0;
        int hours = 0;
    };

    Rate RateOf(int hotel) const;

    std::map<int, Rate> rates_;
};

}  // namespace bellhop
