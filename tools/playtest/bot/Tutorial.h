#pragma once

namespace bellhop {

class GameDriver;

/// The tutorial is showing something that takes the touches.
bool TutorialCoversScreen();

/// Taps where the tutorial points, if it waits for a tap; answers whether it tapped.
bool FollowTutorial(GameDriver& driver);

/// Writes a save in which the whole tutorial has been seen.
void SkipTutorial(GameDriver& driver);

}  // namespace bellhop
