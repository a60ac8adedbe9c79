/*
 * Plays chosen levels in a series, as a player whose earnings pay for upgrades. Start writes the
 * progress and earlier purchases into the save, brings the game up, buys what is recommended if
 * asked to, and starts the level. Collect belongs after that level: it adds the earnings to the
 * purse from which the next Start buys. The purse, the bought levels and the gold at the start
 * carry over between these calls, so their order matters. Hotels and Levels stand apart and use a
 * bare game just to read its tables.
 */
#include "playtest/bot/LevelSeries.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "framework/save/DataUtils.h"
#include "framework/tables/ConfigsMgr.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "playtest/bot/Errands.h"

namespace bellhop {
namespace {

constexpr int kMainLevelsPerHotel = 20;
/// A main level by which the spur road has opened.
constexpr int kLevelWithSpurRoad = 12120;

void SetPerId(GameDriver& driver, const DataKey& key, int id, int value) {
    driver.SetSaved(PlayerPrefsKey::FormatSaveDataKey(key.key, id), std::to_string(value));
}

void SetProgress(GameDriver& driver, int level) {
    const int hotel = HotelIds::HotelOf(level);
    const bool spur = HotelIds::IsSpur(level);
    // Hotels before the level's own are saved as finished, which is one past their last main
    // level, 21 with 20 to a hotel. The level's own hotel gets the level itself, or counts as
    // finished too when the level is on the spur road.
    for (int each = HotelIds::FirstHotel; each <= hotel; ++each) {
        const bool finished = each < hotel || spur;
        SetPerId(driver, PlayerPrefsKey::CHAPTERPROGRESS, each,
                 finished ? HotelIds::MainLevel(each, kMainLevelsPerHotel + 1) : level);
    }
    if (spur) {
        const std::string key = PlayerPrefsKey::FormatSaveDataKey(PlayerPrefsKey::CHAPTERPROGRESS.key,
                                                                  HotelIds::HotelOf(kLevelWithSpurRoad));
        // Only ever raises the value, so that progress beyond this level, perhaps written by the
        // loop above, is not set back.
        if (std::atoi(driver.Saved(key).c_str()) < kLevelWithSpurRoad) {
            driver.SetSaved(key, std::to_string(kLevelWithSpurRoad));
        }
        driver.SetSaved(PlayerPrefsKey::SpurLevel.key, std::to_string(level));
    }
}

}  // namespace

std::vector<int> LevelSeries::Hotels(const GameOptions& options) {
    GameDriver driver(options);
    driver.LaunchBare();
    std::vector<int> hotels;
    for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
        // A hotel may stand in the table without having levels; those are left out.
        if (Assets::Get().Exists(fmt::format("Data/hotels/Chapter{}_level.csv", hotel.id))) {
            hotels.push_back(hotel.id);
        }
    }
    return hotels;
}

std::vector<int> LevelSeries::Levels(const GameOptions& options, int hotel) {
    GameDriver driver(options);
    driver.LaunchBare();
    std::vector<int> levels;
    for (const LevelConf& level : HotelConfigHepler::Instance().GetLevelConfs(hotel)) {
        levels.push_back(level.id);
    }
    std::ranges::sort(levels);
    return levels;
}

void LevelSeries::Start(GameDriver& driver, int level) {
    SetProgress(driver, level);
    // Purchases from earlier levels are written again, so they hold even if the save has been
    // replaced since.
    for (const auto& [installation, upgradeLevel] : upgradeLevels_) {
        SetPerId(driver, PlayerPrefsKey::UpgradeItemLevel, installation, upgradeLevel);
    }
    driver.EnsurePlaying();
    if (buysUpgrades) {
        BuyRecommended(HotelIds::HotelOf(level));
    }
    if (HotelIds::IsSpur(level)) {
        StartSpurLevel(driver);
    } else {
        StartMainLevel(driver);
    }
    if (const int started = LevelCompontents::Instance().CurLevel(); started != level) {
        throw PlaytestFailure(fmt::format("level {} has started instead", started));
    }
    // Taken after the upgrades and the start, so that Collect measures only what this level
    // brings.
    goldAtStart_ = ItemComponent::Instance().Gold();
}

void LevelSeries::BuyRecommended(int hotel) {
    const UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    for (const InstallationRecommend& step : HotelConfigHepler::Instance().GetHotelRecommend(hotel)) {
        const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(step.id);
        // An unknown or locked installation gets 0, and the loop below then buys nothing. A
        // recommendation of level 5 with a maximum of 3 becomes 3.
        const int wanted =
            row && upgrades.CheckeIsUnLock(step.id) ? std::min(step.lv, upgrades.GetInstallationMaxLv(*row)) : 0;
        // Goes up one level at a time, since each has its own price: from 1 to 3 it pays twice.
        for (int has = upgrades.GetHotelInstallationLevel(step.id); has < wanted; ++has) {
            if (purse_ < upgrades.NextPrice(*row).gold) {
                // Ends the whole round and not just this step, so the money is saved for it and
                // later recommendations do not jump the queue.
                return;
            }
            // NextPrice is given the row but no level, so the price is charged before the new
            // level is saved.
            purse_ -= upgrades.NextPrice(*row).gold;
            ++bought_;
            upgradeLevels_[step.id] = has + 1;
            DataUtils::SaveData(PlayerPrefsKey::UpgradeItemLevel, step.id, has + 1);
        }
    }
}

int LevelSeries::Collect(GameDriver& driver) {
    constexpr double kResultSeconds = 10;
    // With 500 gold at the start and 620 now, the level has paid 120. After a win this may take a
    // moment to show, hence the wait of up to ten seconds; if nothing arrives, the level's own
    // result counts.
    const auto paid = [this] { return ItemComponent::Instance().Gold() - goldAtStart_; };
    const LevelCompontents& level = LevelCompontents::Instance();
    // A player would try a lost level again, so it counts with what the guests paid.
    const int gold =
        level.isVictory && driver.WaitFor([&] { return paid() > 0; }, kResultSeconds) ? paid() : level.ResultGolds();
    purse_ += gold;
    return gold;
}

}  // namespace bellhop
