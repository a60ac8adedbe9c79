#pragma once

namespace bellhop {

class GameDriver;

/// Answers the boot screen and the host's dialogs as a player would, until the hotel is there.
void PassBootScreen(GameDriver& driver);

}  // namespace bellhop
