#pragma once

#include <map>
#include <string>

#include "level/progress/RunningLevel.h"
#include "playtest/bot/Floor.h"
#include "playtest/driver/GameDriver.h"

namespace bellhop {

/// Plays a level by touches, at a person's pace and without boosters.
class LevelBot {
public:
    struct Pace {
        /// A slower hand goes with a slower eye.
        static Pace OfTaps(double seconds) { return {seconds, seconds + 0.25}; }

        /// The least time between two taps.
        double tapSeconds = 0.35;
        /// How long something is on the screen before the bot reacts to it.
        double noticeSeconds = 0.6;
    };

    explicit LevelBot(GameDriver& driver) : driver_(driver) {}

    /// Waits for a level to run, and plays until it is won or has failed. Answers whether it is won.
    bool Play();
    /// The same, but it stops after that many seconds and leaves the level running.
    void PlayFor(double seconds);

    /// Makes at most one tap, and lets some time pass.
    void Step();

    Pace pace;
    /// Taps so far, by the kind of stop.
    std::map<OrderType, int> taps;
    /// The level's statistics as last seen; the game clears its own when the level ends.
    LevelStatistics statistics;

private:
    bool Undecided() const;
    bool ChooseLodging();
    bool SendReceptionist();
    bool SendWaiter();
    bool TapStop(const AttachControl& stop);

    GameDriver& driver_;
    Floor floor_;
    int failuresAtStart_ = 0;
};

/// Where a touch reaches the stop and nothing else. Throws PlaytestFailure when the HUD or other stops cover it.
Vec2 TapPointOf(const AttachControl& stop);

}  // namespace bellhop
