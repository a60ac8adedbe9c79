#pragma once

#include <string>
#include <string_view>

#include "tests/app/Sweep.h"

namespace bellhop {

/// Why a stored pair lies outside what the game can hold, or nothing where it lies within: what the catalogue says that
/// a synced key may hold, counts not negative, times in years that can be true, keys and texts of bounded length. It
/// asks the tables of the running game.
std::string OutOfBounds(std::string_view key, std::string_view value);

/// One line for each pair of the save that lies outside what the game can hold.
std::string OutOfBounds(const SaveState& save);

}  // namespace bellhop
