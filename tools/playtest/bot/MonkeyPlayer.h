#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "playtest/driver/GameDriver.h"

namespace bellhop {

/// Does whatever a person could do to the game, at random, and watches for what must never happen.
class MonkeyPlayer {
public:
    MonkeyPlayer(GameDriver& driver, std::uint64_t seed) : driver_(driver), dice_(seed) {}

    /// Throws PlaytestFailure, with the last things that it did.
    void Run(double seconds);

private:
    void Act();
    void TapSomeButton();
    void TapSomeStop();
    void Restart();
    void FindTheWayOut();
    void CheckBalances() const;
    void Note(std::string deed);
    /// A whole number from 0 to below `count`. The monkey has dice of its own, so as not to disturb the game's.
    int Roll(std::size_t count) { return static_cast<int>(dice_() % count); }
    Vec2 SomePoint();

    GameDriver& driver_;
    std::mt19937_64 dice_;
    std::deque<std::string> deeds_;
};

}  // namespace bellhop
