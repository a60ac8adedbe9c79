#pragma once

#include <random>

#include "app/GameOptions.h"
#include "engine/loop/SystemClocks.h"

namespace bellhop {

/// The options of a run for a person: their profile, the calendar at `launch`, real chance and the sound card.
inline GameOptions DesktopOptions(const LaunchTime& launch) {
    GameOptions options;
    options.engine.profile = Preferences::DefaultProfile();
    options.engine.seed = std::random_device()();
    options.engine.unixTime = launch.calendar;
    options.engine.audio = Audio::Output::Deferred;
    return options;
}

}  // namespace bellhop
