#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace bellhop {

/// What the player is told when the game cannot start. It may come before the string table, so its words are the
/// game's own constants: Chinese, and the same in English beneath for a desktop whose message box lacks Chinese glyphs.
struct LaunchNotice {
    std::string title;
    std::string text;
};

/// Puts a notice before the player; the desktop's message box, unless a test records it.
using ShowLaunchNotice = std::function<void(const LaunchNotice&)>;

/// The folder and the file that the launch was going to use, to be named in the notice.
struct LaunchPlaces {
    std::filesystem::path profile;
    /// The file given with --settings, if any.
    std::filesystem::path settings;
};

/// Says what stopped the launch, where, and what the player can do about it.
LaunchNotice DescribeLaunchFailure(const std::exception& error, const LaunchPlaces& places);

/// Shows the notice for an error that stopped the launch. A notice that cannot be shown is left out.
void ReportLaunchFailure(const std::exception& error, const LaunchPlaces& places, const ShowLaunchNotice& show);

/// The desktop's message box; it shows nothing where there is no desktop to show it on.
void ShowInErrorBox(const LaunchNotice& notice);

}  // namespace bellhop
