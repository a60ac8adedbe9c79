#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bellhop {

/// What the player is told at launch, in a box of the desktop's. It may come before the string table, so its words are
/// the game's own constants: Chinese, and the same in English beneath for a desktop whose message box lacks Chinese
/// glyphs. Such a box leaves out every line that holds any, so folders and files stand on lines of their own.
struct LaunchNotice {
    std::string title;
    std::string text;
};

/// Puts a notice before the player; the desktop's message box, unless a test records it.
using ShowLaunchNotice = std::function<void(const LaunchNotice&)>;

/// Shows the notice and returns once the player has closed it. A notice that cannot be shown is logged as such, with
/// `about`, and left out: the launch goes on as it would have.
void Tell(const ShowLaunchNotice& show, const LaunchNotice& notice, std::string_view about);

/// The desktop's message box; it shows nothing where there is no desktop to show it on.
void ShowInErrorBox(const LaunchNotice& notice);

}  // namespace bellhop
