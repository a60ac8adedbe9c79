#pragma once

#include <filesystem>

#include "app/launch/LaunchNotice.h"

namespace bellhop {

/// The files of the profile that could not be read at launch. Each was set aside under a name of its own, where it
/// stays as it was, and begun anew; an empty path stands for a file that was sound.
struct DamagedStores {
    /// The player's progress.
    std::filesystem::path save;
    /// What the host remembers of the device: the account, and the purchases that are not yet delivered.
    std::filesystem::path host;

    /// Those of the game that has just started.
    static DamagedStores OfRunningGame();

    bool Any() const { return !save.empty() || !host.empty(); }
};

/// Says which files could not be read, under which names they are kept, and what the player has lost by it.
LaunchNotice DescribeDamagedStores(const DamagedStores& stores, const std::filesystem::path& profile);

/// Shows the notice when any file was set aside; the game then plays on.
void ReportDamagedStores(const DamagedStores& stores, const std::filesystem::path& profile,
                         const ShowLaunchNotice& show);

}  // namespace bellhop
