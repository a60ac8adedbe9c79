#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "app/GameOptions.h"
#include "playtest/commands/Tally.h"
#include "playtest/driver/GameDriver.h"

namespace bellhop {

// The sub-commands of bellhop-playtest; docs/playtest.md describes them.

void CheckData(const GameOptions& options, Tally& tally);
void RunScript(const GameOptions& options, const ScreenOptions& screen, const std::string& file, Tally& tally);
/// The scripts that take pictures; with `only`, just those whose names contain it.
std::set<std::filesystem::path> ShotScripts(const GameOptions& options, const std::string& only);
void TakeShots(const GameOptions& options, const std::filesystem::path& folder, const std::string& only, Tally& tally);

struct LevelsOptions {
    /// 0 for every hotel.
    int hotel = 0;
    /// The id of the last level to play; 0 for all.
    int last = 0;
    bool withoutUpgrades = false;
    double tapSeconds = 0.35;
};
void PlayLevels(const GameOptions& options, const LevelsOptions& wanted, Tally& tally);

void PlayCampaign(const GameOptions& options, double tapSeconds, Tally& tally);

struct BenchOptions {
    /// 0 for the one with the most guests.
    int level = 0;
    bool onDesktop = false;
    int replays = 0;
    bool windows = false;
};
void RunBench(const GameOptions& options, const BenchOptions& wanted, Tally& tally);

void RunMonkey(const GameOptions& options, double minutes, Tally& tally);

}  // namespace bellhop
