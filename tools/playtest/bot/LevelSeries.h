#pragma once

#include <map>
#include <vector>

#include "playtest/driver/GameDriver.h"

namespace bellhop {

/// Takes a hotel's levels in order as a thrifty player would, each on a fresh save that has nothing but the progress
/// and the upgrades: the recommended ones, as far as the gold of the hotel's earlier levels pays for them.
class LevelSeries {
public:
    explicit LevelSeries(int purse = 0) : purse_(purse) {}

    /// The ids of the hotels, and of a hotel's main and then spur levels.
    static std::vector<int> Hotels(const GameOptions& options);
    static std::vector<int> Levels(const GameOptions& options, int hotel);

    /// Sets up the save, launches the game, buys what the purse allows, and starts the level by touches.
    void Start(GameDriver& driver, int level);

    /// Puts what the level just played has paid into the purse, and answers it.
    int Collect(GameDriver& driver);

    int Purse() const { return purse_; }
    int UpgradesBought() const { return bought_; }

    bool buysUpgrades = true;

private:
    void BuyRecommended(int hotel);

    std::map<int, int> upgradeLevels_;
    int purse_;
    int bought_ = 0;
    int goldAtStart_ = 0;
};

}  // namespace bellhop
