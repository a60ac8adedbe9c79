#pragma once

#include <optional>

#include "playtest/bot/LevelBot.h"
#include "playtest/campaign/Housekeeper.h"
#include "playtest/driver/GameDriver.h"

namespace bellhop {

/// A player who begins with a new save, plays a few levels of each road a day and never pays. All that it does is to
/// touch the screen, close the game and come back later.
class CampaignPlayer {
public:
    struct Attempt {
        int level = 0;
        bool won = false;
    };

    CampaignPlayer(GameDriver& driver, LevelBot::Pace pace);

    /// Prepares for the next level and plays it; nothing once both roads are finished.
    std::optional<Attempt> PlayNext();

    int DaysPassed() const { return daysPassed_; }
    int UpgradesBought() const { return housekeeper_.UpgradesBought(); }

private:
    enum class Road { Main, Spur };

    /// Nothing when the player has had enough for today, or cannot go on.
    std::optional<Road> ChooseRoad() const;
    void Start(Road road);
    void TravelTo(Road road);
    void LeaveSpurMap();
    Attempt PlayStartedLevel();

    void Arrive();
    void StayAway(double seconds);
    void ComeBackAnotherDay();

    GameDriver& driver_;
    LevelBot::Pace pace_;
    Housekeeper housekeeper_;
    int daysPassed_ = 0;
    int mainToday_ = 0;
    int spurToday_ = 0;
    int lossesToday_ = 0;
    bool justLost_ = false;
};

}  // namespace bellhop
