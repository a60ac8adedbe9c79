#pragma once

#include "app/launch/LaunchFailure.h"
#include "engine/loop/SystemClocks.h"

namespace bellhop {

/// Runs the game for a person, from its command line until its window closes. What stops the launch goes to the
/// terminal, as always, and is shown to the player; the answer is then the exit code, which is 0 otherwise. A file of
/// the profile that could not be read is shown as well, before the window opens, and the game then plays on.
int PlayOnDesktop(int argc, const char* const* argv, const ShowLaunchNotice& show,
                  const SystemClocks& clocks = SystemClocks::OfMachine());

}  // namespace bellhop
