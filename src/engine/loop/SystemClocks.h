#pragma once

#include <functional>

namespace bellhop {

/// The system's clocks, in seconds, as the desktop reads them for the engine; a test stands in for them.
struct SystemClocks {
    /// Runs on while the machine sleeps, and no change of the system's time moves it. Frames are counted on it, so
    /// that a sleep reaches the game as one long frame, as the return of a hidden window does.
    std::function<double()> sinceBoot;
    /// The calendar in seconds since 1970, as the user has set it; read once, at the launch.
    std::function<double()> calendar;

    static SystemClocks OfMachine();
};

/// The two clocks read together as the game is launched: the time that passes before the first frame, a box that
/// waits for the player included, is then still counted.
struct LaunchTime {
    explicit LaunchTime(const SystemClocks& clocks) : sinceBoot(clocks.sinceBoot()), calendar(clocks.calendar()) {}

    double sinceBoot;
    double calendar;
};

}  // namespace bellhop
