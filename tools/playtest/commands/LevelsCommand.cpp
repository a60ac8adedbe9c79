/*
 * Plays the levels of the wanted hotels one after another, each as its own tally entry with its
 * own driver and bot. What lasts from level to level within a hotel is the LevelSeries, which
 * starts each level and collects its pay, and the sum of the taps. A lost level throws after its
 * line is printed, so Tally::Run records it and the loop goes on.
 */
#include <fmt/format.h>

#include <algorithm>

#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "playtest/bot/Errands.h"
#include "playtest/bot/LevelBot.h"
#include "playtest/bot/LevelSeries.h"
#include "playtest/commands/Commands.h"

namespace bellhop {
namespace {

struct Attempt {
    bool won = false;
    std::string summary;
};

Attempt PlayOnce(GameDriver& driver, LevelBot& bot, LevelSeries& series, int id) {
    series.Start(driver, id);
    const LevelCompontents& level = LevelCompontents::Instance();
    const LevelConf& conf = *level.curConf;
    const bool won = bot.Play();
    const LevelStatistics& seen = bot.statistics;
    // Written before the pay is collected and the hub returns, while the level's own state can
    // still be read. Guests and orders share the last figure: 2 lost guests and 1 lost order give
    // "lost 3".
    const std::string outcome =
        fmt::format("{:<9} {:>8} {:>4}/{:<4} {:>3}/{:<3} s  yellow {:>2} red {:>2} lost {}",
                    won ? "won" : EnumName(level.failReason), EnumName(conf.target), level.targetNum.Value(),
                    conf.targetNum, level.FightDur(), conf.limitTime, seen.yellowPatienceCount, seen.redPatienceCount,
                    seen.lostGuestCount + seen.lostOrderCount);
    const int paid = series.Collect(driver);
    ReturnToHub(driver);
    return {won, fmt::format("{} {}  upgrades {:>2}  paid {:>4}", id, outcome, series.UpgradesBought(), paid)};
}

// Each entry brings its own leading space, so the text can follow a colon directly and is empty
// without taps.
std::string DescribeTaps(const std::map<OrderType, int>& taps) {
    std::string text;
    for (const auto& [kind, count] : taps) {
        text += fmt::format(" {} {}", EnumName(kind), count);
    }
    return text;
}

void PlayHotel(const GameOptions& options, const LevelsOptions& wanted, int hotel, Tally& tally) {
    LevelSeries series;
    series.buysUpgrades = !wanted.withoutUpgrades;
    std::map<OrderType, int> taps;
    for (const int id : LevelSeries::Levels(options, hotel)) {
        // Stopping here relies on ascending ids: everything after the first id beyond the limit is
        // skipped.
        if (wanted.last != 0 && id > wanted.last) {
            break;
        }
        tally.Run(std::to_string(id), [&] {
            GameOptions fresh = options;
            fresh.engine.profile.clear();
            GameDriver driver(fresh);
            LevelBot bot(driver);
            bot.pace = LevelBot::Pace::OfTaps(wanted.tapSeconds);
            const Attempt attempt = PlayOnce(driver, bot, series, id);
            fmt::print("{}\n", attempt.summary);
            // Added before the result is looked at, so the taps of lost levels count as well.
            for (const auto& [kind, count] : bot.taps) {
                taps[kind] += count;
            }
            if (!attempt.won) {
                throw PlaytestFailure("lost");
            }
        });
    }
    fmt::print("hotel {} taps:{}\n", hotel, DescribeTaps(taps));
}

}  // namespace

void PlayLevels(const GameOptions& options, const LevelsOptions& wanted, Tally& tally) {
    for (const int hotel : LevelSeries::Hotels(options)) {
        if (wanted.hotel == 0 || wanted.hotel == hotel) {
            PlayHotel(options, wanted, hotel, tally);
        }
    }
}

}  // namespace bellhop
