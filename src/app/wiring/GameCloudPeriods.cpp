// What the tables say of the periods of stored times.

#include <algorithm>
#include <vector>

#include "app/wiring/GameCloudSource.h"
#include "engine/core/Strings.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/DateTime.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelInstallationConf.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/battlepass/BattlePassConf.h"

namespace bellhop {
namespace {

using MaybeSeconds = std::optional<double>;

// The cast comes before the multiplication, so the product is worked out in double and cannot
// overflow an int.
double Minutes(int minutes) {
    return static_cast<double>(minutes) * kSecondsPerMinute;
}

// Takes the longest upgrade time in the row, whichever level it belongs to, so the result is an
// upper bound for all of them.
MaybeSeconds LongestDelivery(std::string_view id) {
    const std::optional<int> number = ParseNumber<int>(id);
    const HotelInstallationConf* row = number ? HotelConfigHepler::Instance().FindInstallationConf(*number) : nullptr;
    // std::ranges::max needs at least one element, so an empty list is answered like an unknown
    // id, with no period.
    if (!row || row->upgradeDuration.empty()) {
        return std::nullopt;
    }
    return std::ranges::max(row->upgradeDuration);
}

/// A claim just after midnight of the day's last free gift makes the next one tomorrow's first, which waits from
/// tomorrow's midnight.
double FreeGiftChain() {
    const std::vector<int>* first = GlobalConfMgr::Instance().GetCurFreeGiftCfg(0);
    // A missing entry or a negative wait adds nothing to the day. A wait of 300 gives 86400 + 300
    // = 86700 seconds. The entry must hold at least two numbers, as the wait is at index 1.
    return kSecondsPerDay + (first ? std::max((*first)[1], 0) : 0);
}

// No period comes back if the id is not a number or the hotel has no profit hours; 8 hours give
// 28800 seconds.
MaybeSeconds HotelProfit(std::string_view id) {
    const std::optional<int> hotel = ParseNumber<int>(id);
    const std::optional<int> hours = hotel ? LevelCompontents::Instance().profits.PeriodHours(*hotel) : std::nullopt;
    return hours ? MaybeSeconds(static_cast<double>(*hours) * kSecondsPerHour) : std::nullopt;
}

MaybeSeconds LongestSeason() {
    const auto& rows = BattlePassConfMgr::Instance().GetAllModel();
    if (rows.empty()) {
        return std::nullopt;
    }
    // The projection compares the rows by continuetime but returns the whole row, hence the second
    // mention of the field. Seasons of 28 and 35 days give 35 * 86400 = 3024000 seconds.
    return static_cast<double>(std::ranges::max(rows, {}, &BattlePassConf::continuetime).continuetime) * kSecondsPerDay;
}

}  // namespace

// The id matters only for the hotel profit and the delivery; the other periods ignore it.
std::optional<double> GameCloudSource::Seconds(TimePeriod period, std::string_view id) const {
    GlobalConfMgr& globals = GlobalConfMgr::Instance();
    switch (period) {
        case TimePeriod::Day:
            return kSecondsPerDay;
        case TimePeriod::FreeGiftChain:
            return FreeGiftChain();
        case TimePeriod::EnergyRecovery:
            return Minutes(globals.GetEnergy()[1]);
        case TimePeriod::SavingPotOpen:
            return Minutes(globals.GetSavingLifeTime());
        case TimePeriod::SavingPotCycle:
            // Both parts are in minutes and are added before the conversion: 60 open and 30 at
            // index 1 give 90 minutes, or 5400 seconds.
            return Minutes(globals.GetSavingLifeTime() + globals.GetSavingRandomTime()[1]);
        case TimePeriod::HotelProfit:
            return HotelProfit(id);
        case TimePeriod::Delivery:
            return LongestDelivery(id);
        case TimePeriod::BattlePassSeason:
            return LongestSeason();
    }
    return std::nullopt;
}

}  // namespace bellhop
