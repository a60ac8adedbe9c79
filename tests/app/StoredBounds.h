#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/app/Sweep.h"

namespace bellhop {

/// Why a stored pair lies outside what the game promises to hold, or nothing where it lies within: counts within what
/// an int holds and not negative, flags, levels and ids that the shipped tables have, texts and keys of bounded length,
/// times in years that can be true, and a moment that has come not ahead of `unixNow`, the clock that the run truly
/// had. The bounds are the test's own, apart from the checks of the game.
std::string OutOfBounds(std::string_view key, std::string_view value, double unixNow);

/// One line for each pair of the save that lies outside what the game can hold.
std::string OutOfBounds(const SaveState& save, double unixNow);

/// The keys of the cloud record for which the bounds above state nothing.
std::vector<std::string> SyncedKeysUnbounded();

}  // namespace bellhop
