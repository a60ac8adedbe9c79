#pragma once

#include <string_view>

namespace bellhop {

/// The version of the game, as the settings window and the reports show it.
std::string_view GameVersion();

}  // namespace bellhop
