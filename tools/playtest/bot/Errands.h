#pragma once

#include <functional>
#include <string_view>

#include "playtest/driver/GameDriver.h"

namespace bellhop {

// What a player does between levels, by touches.

/// Makes one tap towards getting rid of whatever covers the hub or the level; false when it found none to make.
bool DismissSomething(GameDriver& driver);

/// Closes windows, follows the tutorial and leaves a level that has ended, until the hub has been at rest for a moment
/// or a level has started by itself.
void ReturnToHub(GameDriver& driver);

/// The same for any resting place: calls `move` until `arrived` has held for a moment or a level has started.
void ComeToRest(GameDriver& driver, const std::function<bool()>& arrived, const std::function<void()>& move);

/// Only that window is shown, and nothing is about to cover it.
bool AtRestIn(std::string_view window);
bool LevelUnderWay();

/// Gives up the running level, and returns to the hub.
void QuitLevel(GameDriver& driver);

/// Waits for the chapter map, and turns it until that hotel is the selected one.
void TurnMapTo(GameDriver& driver, int hotel);

/// From anywhere outside a level, travels to an open hotel by way of the chapter map.
void SwitchHotel(GameDriver& driver, int hotel);

/// From anywhere outside a level, starts the next level of the main road or of the spur road.
void StartMainLevel(GameDriver& driver);
void StartSpurLevel(GameDriver& driver);

}  // namespace bellhop
