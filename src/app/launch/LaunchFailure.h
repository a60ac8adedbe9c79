#pragma once

#include <exception>
#include <filesystem>

#include "app/launch/LaunchNotice.h"

namespace bellhop {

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

}  // namespace bellhop
