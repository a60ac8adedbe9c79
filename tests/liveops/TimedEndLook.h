#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

class GameDriver;
struct TimedEnd;

/// Every saved value, by key, as another program would read it.
using SavedState = std::map<std::string, std::string>;
/// Keys that are not compared, beside those that every case excuses.
using KeySet = std::set<std::string, std::less<>>;

/// What one run shows at a moment of comparison, as the player sees it.
struct Look {
    SavedState saved;
    /// The hub's screen, with whatever covers it.
    std::string screen;
    /// The feature's window, as its button opens it.
    std::string window;
    /// Every saved key once the feature's first action has been taken.
    SavedState acted;
};

SavedState ReadSaved(GameDriver& driver);

/// The shown windows, but `except`, as a player sees them: their active nodes and texts.
std::string DescribeShown(std::string_view except = {});

/// The keys whose values differ between the restarted run and the running one, one a line; stored times may differ by
/// a few seconds. Keys that rightly differ are left out.
std::string SavedDifferences(const SavedState& restarted, const SavedState& running, const TimedEnd& row,
                             const KeySet& alsoExcused = {});

/// The lines of two screens that differ, one a line; countdowns may differ by a few seconds. Lines whose path contains
/// one of `excused` are left out.
std::string ScreenDifferences(const std::string& restarted, const std::string& running,
                              const std::vector<std::string>& excused = {});

}  // namespace bellhop
