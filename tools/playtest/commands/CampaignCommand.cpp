/*
 * Plays the whole game in one driver and counts each level as passed at its first win. The set of
 * levels still to be won is gathered up front, shrinks with the victories and belongs to
 * PlayCampaign, so a run that breaks off midway still knows how many are outstanding. Anything
 * thrown by the play, by the log check or by the closing look at that set ends the run and becomes
 * a single failure with that number.
 */
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <map>
#include <set>

#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/inventory/ItemComponent.h"
#include "playtest/bot/LevelSeries.h"
#include "playtest/campaign/CampaignPlayer.h"
#include "playtest/commands/Commands.h"

namespace bellhop {
namespace {

/// A player who loses one level this often is stuck.
constexpr int kMostLossesOfALevel = 8;

std::set<int> EveryLevel(GameOptions options) {
    // The options are a copy, so the caller's profile stays as it was.
    options.engine.profile.clear();
    std::set<int> levels;
    for (const int hotel : LevelSeries::Hotels(options)) {
        const std::vector<int> ofHotel = LevelSeries::Levels(options, hotel);
        levels.insert(ofHotel.begin(), ofHotel.end());
    }
    return levels;
}

/// How many upgrades a hotel has had, of how many.
std::string DescribeUpgrades(int hotel) {
    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    int bought = 0;
    std::size_t all = 0;
    for (const HotelInstallationConf* row : upgrades.GetUpgradeInstallationConf(hotel)) {
        // Counts what has been paid for: an installation at level 3 adds 2, or 3 while a delivery
        // is under way.
        bought += upgrades.GetHotelInstallationLevel(row->id) - (upgrades.IsDelivering(row->id) ? 0 : 1);
        all += row->upgradePrices.size();
    }
    return fmt::format("{:>2}/{}", bought, all);
}

/// Plays on to the end of both roads, and takes each level out of `unwon` at its first victory.
void PlayToTheEnd(GameDriver& driver, CampaignPlayer& player, std::set<int>& unwon, Tally& tally) {
    std::map<int, int> losses;
    int played = 0;
    int lost = 0;
    while (const std::optional<CampaignPlayer::Attempt> attempt = player.PlayNext()) {
        const int level = attempt->level;
        ++played;
        lost += attempt->won ? 0 : 1;
        // Wins do not reach the increment and do not reset it, so the losses of a level add up
        // over the whole campaign; the eighth throws.
        if (!attempt->won && ++losses[level] == kMostLossesOfALevel) {
            throw PlaytestFailure(fmt::format("{} has been lost {} times", level, kMostLossesOfALevel));
        }
        // Erasing answers 0 for a level already won, so a repeated victory neither prints nor
        // passes again.
        if (attempt->won && unwon.erase(level) > 0) {
            const ItemComponent& inventory = ItemComponent::Instance();
            fmt::print("{}  attempts {}  days {:>2}  gold {:>5}  diamonds {:>4}  upgrades {}\n", level,
                       losses[level] + 1, player.DaysPassed(), inventory.Gold(), inventory.Got(),
                       DescribeUpgrades(HotelIds::HotelOf(level)));
            tally.Pass();
        }
    }
    fmt::print("{} attempts, {} lost; {:.1f} hours of play over {} days; {} upgrades bought\n", played, lost,
               driver.PlayedSeconds() / 3600, player.DaysPassed() + 1, player.UpgradesBought());
    // Closing comes first, so that errors logged while closing count too.
    driver.Close();
    driver.RequireCleanLog();
    if (!unwon.empty()) {
        throw PlaytestFailure(fmt::format("no road leads to {}", *unwon.begin()));
    }
}

}  // namespace

void PlayCampaign(const GameOptions& options, double tapSeconds, Tally& tally) {
    std::set<int> unwon = EveryLevel(options);
    GameDriver driver(options);
    CampaignPlayer player(driver, LevelBot::Pace::OfTaps(tapSeconds));
    try {
        PlayToTheEnd(driver, player, unwon, tally);
    } catch (const std::exception& error) {
        // An unclean log can fail the run after the last level is won; the set is then empty, and
        // a count of 0 would hide the failure.
        tally.Fail("campaign", error.what(), std::max(static_cast<int>(unwon.size()), 1));
    }
}

}  // namespace bellhop
