#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/time/DateTime.h"

namespace bellhop {

/// Where every case sets its end: the first midnight of the driver's clock.
inline const DateTime kTimedEnd(2026, 3, 6);

enum class Leave { Win, Quit };

/// The road whose hub screen the player waits on and whose next level is played.
enum class Road { Main, Spur };

/// A timed feature with an end at kTimedEnd, and how a player meets it.
struct TimedEnd {
    std::string name;
    /// Steps that set up the save, on top of the common player, so that the feature's end comes at kTimedEnd.
    std::string save;
    /// The button in the hub that opens the feature's window. It is tapped once early on the last day, so that the
    /// feature's model exists before the end, and again after it, when what the window shows is compared.
    std::string button;
    /// The feature's first action: widgets tapped in turn, each if a finger can reach it within a moment. What it
    /// changes is compared.
    std::vector<std::string> act;
    /// Steps in the hub on the last day, after the window, that make a day of the feature's progress.
    std::string use;
    /// Keys that a level started before the end changes on its start, and widgets that show them: the level crossed
    /// spends them on the last day and the restart's level on the next, so they are compared only for the end in the
    /// hub.
    std::vector<std::string> spentAtStart;
    std::vector<std::string> spentShownBy;
    /// What the end opens by itself when the player next comes back to the hub. Only these are compared: the hub opens
    /// others at start-up or after a level for reasons of their own.
    std::vector<std::string> windows;
    /// Keys that the end changes only once the hub is at rest, where the windows that show it can open: inside the
    /// level crossed they are not compared with the restart, which has come through the hub already.
    std::vector<std::string> settledInTheHub;
    Leave leave = Leave::Win;
    Road road = Road::Main;
    /// Steps that look at the feature in the hub, as the player would, when the level is over.
    std::string look;
    /// Saved keys that rightly differ from the restart in this case, each with its reason.
    std::vector<std::pair<std::string, std::string>> mayDiffer = {};
};

inline std::ostream& operator<<(std::ostream& out, const TimedEnd& row) {
    return out << row.name;
}

/// The cases, one a timed feature and its state at the end.
const std::vector<TimedEnd>& TimedEnds();

}  // namespace bellhop
