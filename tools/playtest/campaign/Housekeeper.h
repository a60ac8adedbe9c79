#pragma once

#include <string>
#include <string_view>

#include "playtest/driver/GameDriver.h"

namespace bellhop {

/// What a thrifty player does between levels: takes whatever costs neither money nor a video, and spends it on the
/// recommended upgrades. Every errand ends at rest, or in a level that the tutorial has started.
class Housekeeper {
public:
    explicit Housekeeper(GameDriver& driver) : driver_(driver) {}

    /// Works through the open windows, taking what they offer, as far as the hub or the spur map.
    void Settle();

    /// Looks behind each of the hub's red dots.
    void CollectRewards();

    /// Collects the store's free diamonds and the hotels' income.
    void CollectDailyIncome();

    /// Buys in the recommended order, and stops at the first upgrade that must be saved for.
    void BuyUpgrades();

    int UpgradesBought() const { return upgradesBought_; }

private:
    void DealWithWindow();
    bool TakeReward();
    bool OpenFromHub(std::string_view button);
    void CollectHotelProfits();
    bool BuyRecommended();

    GameDriver& driver_;
    /// The screen that has last been read.
    std::string read_;
    int upgradesBought_ = 0;
};

}  // namespace bellhop
