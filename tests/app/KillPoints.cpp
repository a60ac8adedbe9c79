#include "tests/app/KillPoints.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>

namespace bellhop {
namespace {

/// A flow that takes more frames than this is killed after every few frames, as well as at each commit and request.
constexpr int kFramesKilledInAll = 30;
/// After a commit that failed and recovered, the game is killed after every frame until it has caught up, or after
/// every few where that takes longer than this many.
constexpr int kFramesKilledAfterRecovery = 90;

/// The sanitized build, many times slower, looks for faults of memory rather than of saving, which the optimised build
/// sweeps in full: it takes an even sample of each sweep's points, of at most so many kills, failed commits, and kills
/// after each of those.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kKillsSampled = 12;
constexpr std::size_t kFailuresSampled = 6;
constexpr std::size_t kKillsAfterRecoverySampled = 2;
#else
constexpr std::size_t kKillsSampled = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kFailuresSampled = kKillsSampled;
constexpr std::size_t kKillsAfterRecoverySampled = kKillsSampled;
#endif

/// At most `most` of the points, evenly spread from the first to the last.
template <class T>
std::vector<T> Sample(std::vector<T> all, std::size_t most) {
    if (all.size() <= most) {
        return all;
    }
    std::vector<T> some;
    for (std::size_t i = 0; i < most; ++i) {
        some.push_back(all[most == 1 ? 0 : i * (all.size() - 1) / (most - 1)]);
    }
    return some;
}

/// What a run did in one frame that another can see.
std::vector<std::string> EventsIn(const Trace& run, int frame) {
    std::vector<std::string> events;
    for (const auto& [at, what] : run.events) {
        if (at == frame) {
            events.push_back(what);
        }
    }
    return events;
}

}  // namespace

std::vector<KillPoint> KillPoints(const Trace& reference, bool fromLevelEnd) {
    std::vector<KillPoint> points;
    const int step = std::max(1, reference.frames / kFramesKilledInAll);
    // A level's frames are counted from the one that decides it.
    for (int frame = fromLevelEnd ? 1 : 0; frame < reference.frames; frame += step) {
        points.push_back({.frames = frame});
    }
    const int commits = static_cast<int>(reference.commitFrames.size());
    for (int commit = reference.playCommits + 1; commit <= commits; ++commit) {
        points.push_back({.commit = commit});
    }
    for (int commit = reference.decidedCommits + 1; commit <= commits; ++commit) {
        points.push_back({.beforeCommit = commit});
    }
    for (int request = reference.decidedRequests + 1; request <= static_cast<int>(reference.requests.size());
         ++request) {
        points.push_back({.request = request});
    }
    return Sample(std::move(points), kKillsSampled);
}

std::vector<int> CommitsToFail(const Trace& reference) {
    std::vector<int> commits(reference.commitFrames.size() -
                             std::min<std::size_t>(reference.playCommits, reference.commitFrames.size()));
    std::iota(commits.begin(), commits.end(), reference.playCommits + 1);
    return Sample(std::move(commits), kFailuresSampled);
}

std::vector<KillPoint> KillPointsAfterRecovery(const Trace& recovering, int failed, const Trace& reference) {
    const int commits = static_cast<int>(recovering.commitFrames.size());
    if (failed >= commits) {
        return {};
    }
    const int from = recovering.commitFrames[failed];
    int caughtUp = from;
    for (int frame = from; frame <= std::max(recovering.frames, reference.frames); ++frame) {
        if (EventsIn(recovering, frame) != EventsIn(reference, frame)) {
            caughtUp = frame;
        }
    }
    std::vector<KillPoint> points;
    const int lastFrame = std::min(caughtUp, recovering.frames - 1);
    const int step = std::max(1, (lastFrame - from + 1) / kFramesKilledAfterRecovery);
    for (int frame = from; frame <= lastFrame; frame += step) {
        points.push_back({.frames = frame});
    }
    for (int commit = failed + 2; commit <= commits && recovering.commitFrames[commit - 1] <= caughtUp; ++commit) {
        points.push_back({.beforeCommit = commit});
    }
    // The requests that leave after the recovery, which is the commit after the failed one.
    int seen = 0;
    int request = 0;
    for (const auto& [frame, what] : recovering.events) {
        const bool isCommit = what.ends_with("commit");
        seen += isCommit ? 1 : 0;
        request += isCommit ? 0 : 1;
        if (!isCommit && seen > failed && frame <= caughtUp) {
            points.push_back({.request = request});
        }
    }
    return Sample(std::move(points), kKillsAfterRecoverySampled);
}

std::string Describe(const KillPoint& kill, const Trace& run) {
    if (kill.frames) {
        return fmt::format("after {} of {} frames", *kill.frames, run.frames);
    }
    if (kill.commit > 0) {
        return fmt::format("at the end of the frame of commit {}", kill.commit);
    }
    if (kill.beforeCommit > 0) {
        return fmt::format("just before commit {}, in its frame", kill.beforeCommit);
    }
    return fmt::format("just after request {} ({}) left", kill.request, run.requests.at(kill.request - 1));
}

}  // namespace bellhop
