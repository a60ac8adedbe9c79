#pragma once

#include <cstdlib>
#include <ctime>

namespace bellhop {

/// Puts the process in the players' zone, eight hours ahead of universal time and without summer time. The game
/// measures days and absences on the local clock, so in the machine's own zone a change to summer time would move a
/// run's results by an hour. Call it before any thread starts.
inline void UseHomeZone() {
    setenv("TZ", "CST-8", 1);
    tzset();
}

}  // namespace bellhop
