#pragma once

#include "playtest/driver/GameDriver.h"

namespace bellhop {

// What a player does between levels, by touches.

/// Makes one tap towards getting rid of whatever covers the hub or the level; false when it found none to make.
bool DismissSomething(GameDriver& driver);

/// Closes windows, follows the tutorial and leaves a level that has ended, until the hub has been at rest for a moment
/// or a level has started by itself.
void ReturnToHub(GameDriver& driver);

/// Gives up the running level, and returns to the hub.
void QuitLevel(GameDriver& driver);

/// From anywhere outside a level, travels to an open hotel by way of the chapter map.
void SwitchHotel(GameDriver& driver, int hotel);

/// From anywhere outside a level, starts the next level of the main road or of the spur road.
void StartMainLevel(GameDriver& driver);
void StartSpurLevel(GameDriver& driver);

}  // namespace bellhop
