#pragma once

#include <string>

namespace bellhop {

/// Shows an error in the desktop's own message box, with one button, and returns when the player has closed it. Where
/// no window can be shown, without a display or with a video driver that draws nowhere, as tests and tools use, it
/// shows nothing and answers false at once; it answers false too when the box fails.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace bellhop
