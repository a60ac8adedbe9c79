#pragma once

#include <chrono>
#include <random>

#include "app/GameOptions.h"

namespace bellhop {

/// The options of a run for a person: their profile, the real clock, real chance and the sound card.
inline GameOptions DesktopOptions() {
    GameOptions options;
    options.engine.profile = Preferences::DefaultProfile();
    options.engine.seed = std::random_device()();
    options.engine.unixTime =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    options.engine.audio = Audio::Output::Deferred;
    return options;
}

}  // namespace bellhop
