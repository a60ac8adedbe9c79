#pragma once

namespace bellhop {

class GameDriver;

/// An account is bound from the start, so it can buy and has a cloud record; a guest has to bind first.
enum class LoginAs { Account, Guest };

/// Answers the boot screen and the host's dialogs as a player would, until the hotel is there.
void PassBootScreen(GameDriver& driver, LoginAs who = LoginAs::Account);

}  // namespace bellhop
