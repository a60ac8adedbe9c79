#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/Sweep.h"

namespace bellhop {

/// Where a run is to end, each counted from 1: after so many frames; at the end of the frame of that commit; in its
/// frame just before it, with the commits before it on the disk; or just after that request has left the game.
struct KillPoint {
    std::optional<int> frames;
    int commit = 0;
    int beforeCommit = 0;
    int request = 0;
};

/// What a run of a flow did.
struct Trace {
    /// Frames from the first touch, or from the frame that decides the level, to rest.
    int frames = 0;
    /// The frame of each commit that wrote something, counted as `frames` is.
    std::vector<int> commitFrames;
    /// Each request that left for the host or the backend: the host's method, or the backend's path.
    std::vector<std::string> requests;
    std::vector<int> requestFrames;
    /// What the run did that another can see, in order, each with its frame: commits, durable or not, and requests.
    std::vector<std::pair<int, std::string>> events;
    /// Commits of the level's play, which come before those of the flow.
    int playCommits = 0;
    /// Commits and requests until the end of the frame that decides the level. Before then a kill inside a frame
    /// loses the level as a kill in play does: the level reports its end before it saves its result.
    int decidedCommits = 0;
    int decidedRequests = 0;
    /// The level has been decided, or the flow plays none.
    bool decided = false;
    SaveState end;
    /// The device's clock at the first touch, and at rest.
    double actStart = 0;
    double clock = 0;
};

/// Where the kill sweep kills the game: after every frame, or every few of a long flow; at the end of the frame of
/// each commit and just before it; and just after each request leaves. Commits and requests are counted from the first
/// touch, as each run plays as the first did; a level's frames from the one that decides it.
std::vector<KillPoint> KillPoints(const Trace& reference, bool fromLevelEnd);

/// The commits that the sweeps of failed commits fail, each in a run of its own: those after the level's play.
std::vector<int> CommitsToFail(const Trace& reference);

/// Where the game is killed after its commit `failed` failed once and the next one recovered: after every frame from
/// the recovery's until the run has caught up with what the failure held back (every few frames, where that takes
/// long), just before each later commit and just after each later request in those frames. A run has caught up from
/// the last frame in which it does otherwise than the run that was never failed: commits, durable or not, and
/// requests.
std::vector<KillPoint> KillPointsAfterRecovery(const Trace& recovering, int failed, const Trace& reference);

std::string Describe(const KillPoint& kill, const Trace& run);

}  // namespace bellhop
