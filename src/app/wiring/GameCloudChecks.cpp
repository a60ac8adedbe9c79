// What the tables say of the values in a downloaded record.

#include <algorithm>

#include "app/wiring/GameCloudSource.h"
#include "engine/core/Strings.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelInstallationConf.h"
#include "level/inventory/ItemConf.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/BattlePassConf.h"
#include "liveops/comeback/ComeBackCompontent.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueRankConf.h"
#include "liveops/sign/SignConf.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/task/TaskConf.h"
#include "liveops/winstreak/WinStreakConf.h"
#include "shop/packs/GiftCodeConf.h"

namespace bellhop {
namespace {

// Zero stands for "no row" and passes without a lookup. Any other id must be found in the table of
// the given manager.
template <class Manager>
bool HasRowOrNone(int id) {
    return id == 0 || Manager::Instance().Find(id) != nullptr;
}

/// The highest level that an installation can reach, the spur road's raise included.
int HighestLevel(const HotelInstallationConf& row) {
    // There is one price for each step up from level 1, so 4 prices reach level 5. With 4 prices a
    // maxLv of 3 gives 5, and a maxLv of 6 gives 6.
    return std::max(row.maxLv, static_cast<int>(row.upgradePrices.size()) + 1);
}

/// The longest streak that any row of the win streak asks for.
int LongestStreak() {
    // Starting from 0 means that an empty table gives 0, and CanHold then accepts no streak step
    // above 0.
    int longest = 0;
    for (const WinStreakConf& row : WinStreakConfMgr::Instance().GetAllModel()) {
        longest = std::max(longest, row.FullStreak());
    }
    return longest;
}

}  // namespace

bool GameCloudSource::KnowsId(CloudId kind, std::string_view id) const {
    // Gift codes are looked up as text and must leave before the number check, which would refuse
    // a code with letters in it.
    if (kind == CloudId::GiftCode) {
        return GiftCodeConfMgr::Instance().Find(std::string(id)) != nullptr;
    }
    const std::optional<int> number = ParseNumber<int>(id);
    // Printing the number again and comparing refuses a second spelling of the same id: if "007"
    // parses to 7, it prints as "7" and fails. Otherwise two different keys in a record could
    // stand for one row.
    if (!number || std::to_string(*number) != id) {
        return false;
    }
    switch (kind) {
        case CloudId::Hotel:
            return HotelConfigHepler::Instance().HasHotel(*number);
        case CloudId::Installation:
            return HotelConfigHepler::Instance().FindInstallationConf(*number) != nullptr;
        case CloudId::Task:
            return TaskConfMgr::Instance().Find(*number) != nullptr;
        case CloudId::Item:
            return ItemConfMgr::Instance().Find(*number) != nullptr;
        case CloudId::ComeBackReward:
            return *number == static_cast<int>(ComeBackReward::Challenge) ||
                   *number == static_cast<int>(ComeBackReward::Gift);
        // A kind without a case is refused, so a new CloudId stays unknown until it is given a
        // lookup here.
        default:
            return false;
    }
}

bool GameCloudSource::CanHold(CloudValue kind, int value, std::string_view id) const {
    HotelConfigHepler& tables = HotelConfigHepler::Instance();
    // Only the installation level and the main progress look at the owner. An id that is not a
    // number becomes 0 and is left to their own checks.
    const int owner = ParseNumber<int>(id).value_or(0);
    switch (kind) {
        case CloudValue::InstallationLevel: {
            const HotelInstallationConf* row = tables.FindInstallationConf(owner);
            // The null test has to come first, because HighestLevel reads the row.
            return row && value >= 1 && value <= HighestLevel(*row);
        }
        case CloudValue::MainProgress:
            return LevelCompontents::IsSoundProgress(owner, value);
        case CloudValue::SpurProgress:
            return LevelCompontents::IsSoundSpurProgress(value);
        case CloudValue::HotelOrNone:
            return value == 0 || tables.HasHotel(value);
        case CloudValue::SpurLevelOrNone:
            // The tests run from left to right: the value must be a spur level before its hotel is
            // worked out, and the hotel must exist before the level is looked up.
            return value == 0 ||
                   (HotelIds::IsSpur(value) && tables.HasHotel(HotelIds::HotelOf(value)) && tables.HasLevel(value));
        case CloudValue::WinStreakRow:
            return HasRowOrNone<WinStreakConfMgr>(value);
        case CloudValue::BattlePassRow:
            return HasRowOrNone<BattlePassConfMgr>(value);
        case CloudValue::LeagueRow:
            return HasRowOrNone<GatherConfMgr>(value);
        case CloudValue::PassLevel:
            return value <= BattlePassCompontent::kHighestLevel;
        case CloudValue::LeagueTier:
            return value >= 1 && value <= LeagueRankConfMgr::Instance().TopTier();
        case CloudValue::WinStreakStep:
            return value <= LongestStreak();
        case CloudValue::SignDay:
            return value <= SignConf::kDays;
        case CloudValue::LadderStep:
            // Strictly below, unlike the sign day above: with 5 steps the highest step accepted
            // would be 4, while a sign day may equal kDays.
            return value < TaskComponent::kLadderSteps;
        default:
            return false;
    }
}

}  // namespace bellhop
