#pragma once

#include <string_view>

namespace bellhop {

class GameDriver;

/// The tutorial is showing something that takes the touches.
bool TutorialCoversScreen();

/// Taps where the tutorial points, if it waits for a tap; answers whether it tapped.
bool FollowTutorial(GameDriver& driver);

/// Plays the level, or closes what is in the way, until that lesson has come and has been followed to its end.
void PlayThroughLesson(GameDriver& driver, std::string_view shortName);

/// Saves the whole tutorial as seen. This counts for a game that has been launched but is not yet playing.
void SkipTutorial();

}  // namespace bellhop
