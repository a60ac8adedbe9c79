/*
 * Lets a seeded monkey play on a new game and on three prepared saves, each in its own driver and
 * for a quarter of the minutes.
 */
#include <fmt/format.h>

#include "playtest/bot/MonkeyPlayer.h"
#include "playtest/commands/Commands.h"
#include "playtest/script/Script.h"

namespace bellhop {

void RunMonkey(const GameOptions& options, double minutes, Tally& tally) {
    constexpr std::string_view kSaves[] = {"new", "early", "middle", "late"};
    // Multiplying keeps the runs of neighbouring seeds apart: seed 3 starts at 12, seed 4 at 16.
    for (std::uint64_t seed = options.engine.seed * std::size(kSaves); const std::string_view save : kSaves) {
        tally.Run(fmt::format("{} save", save), [&] {
            GameDriver driver(options);
            driver.playsTutorial = save == kSaves[0];
            if (!driver.playsTutorial) {
                Script(driver).RunStep(fmt::format("include saves/{}", save));
            }
            MonkeyPlayer(driver, seed++).Run(minutes * 60 / std::size(kSaves));
        });
    }
}

}  // namespace bellhop
