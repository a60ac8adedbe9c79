/*
 * Holds a hotel's stands as a graph and finds the shortest walk between two of them. Read builds
 * the graph from the hotel's data, with each stand kept at the position of its own index so that
 * lookups are direct. GetMovePosList runs a PathSearch over it and returns copies of the stands,
 * at least two of them, which is what MoveControl needs.
 */
#include "level/stand/StandPosMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

#include "engine/data/Element.h"
#include "engine/scene/Canvas.h"
#include "framework/core/ZLogger.h"

namespace bellhop {
namespace {

// The list grows to the highest index used, so this limits it to 1000 entries.
constexpr int kMaxStandIndex = 999;

/// A depth-first search through every simple path to one stand, which keeps the shortest.
class PathSearch {
public:
    PathSearch(const std::vector<StandPosData>& stands, int end) : stands_(stands), end_(end) {}

    /// The indexes of the best path without its last stand; empty when there is none.
    std::vector<int> From(int start) {
        Visit(start, 0);
        return best_;
    }

private:
    void Visit(int index, float length) {
        trail_.push_back(index);
        const StandPosData& stand = stands_[index];
        for (const int next : stand.adjacent) {
            const float nextLength = length + Distance(stand.selfVec, stands_[next].selfVec);
            if (next == end_) {
                Record(nextLength);
                // Lengths are straight-line distances, so no detour through a later neighbour
                // could be shorter than this direct step.
                break;
            }
            // Drops a branch that is already longer than the best path, and one that would return
            // to a stand on the trail, which would loop forever. The first limit is infinity, so
            // nothing is dropped for length until a path has been found.
            if (nextLength <= bestLength_ && std::ranges::find(trail_, next) == trail_.end()) {
                Visit(next, nextLength);
            }
        }
        trail_.pop_back();
    }

    /// Of two equally long paths the later one wins.
    void Record(float length) {
        // After a path of length 5, another of 5 replaces it and one of 7 is ignored, so the order
        // of the links can decide between equal routes.
        if (length <= bestLength_) {
            bestLength_ = length;
            best_ = trail_;
        }
    }

    const std::vector<StandPosData>& stands_;
    const int end_;
    std::vector<int> trail_;
    std::vector<int> best_;
    float bestLength_ = std::numeric_limits<float>::infinity();
};

StandPosData ReadStand(const Element& fields) {
    StandPosData stand;
    stand.index = fields.Require<int>("index");
    if (stand.index < 0 || stand.index > kMaxStandIndex) {
        fields.Fail(fmt::format("needs an index from 0 to {}", kMaxStandIndex));
    }
    stand.selfVec = fields.Require<Vec2>("pos") / kPixelsPerUnit;
    fields.Read("order", stand.renderOrder);
    fields.Read("dir", stand.dir, {{"left", StandDir::Left}, {"right", StandDir::Right}});
    fields.Read("guestAni", stand.guestAni);
    fields.Read("waiterAni", stand.waiterAni);
    return stand;
}

}  // namespace

void StandPosMap::Read(const Element& fields) {
    const std::vector<const Element*> elements = fields.Children("stand");
    std::set<int> written;
    for (const Element* element : elements) {
        const StandPosData stand = ReadStand(*element);
        if (!written.insert(stand.index).second) {
            element->Fail(fmt::format("repeats the index {}", stand.index));
        }
        // Fills gaps with placeholders that have their own index but no links: if 3 entries exist
        // and stand 5 is read, entries 3, 4 and 5 are added and the last is then overwritten.
        while (!HasStand(stand.index)) {
            const int index = static_cast<int>(standePosDatas.size());
            standePosDatas.emplace_back().index = index;
        }
        standePosDatas[stand.index] = stand;
    }
    // Links wait for a second pass because they may name a stand that is written further down.
    for (const Element* element : elements) {
        const int from = element->Require<int>("index");
        for (const bool bothWays : {true, false}) {
            for (const int to : element->Get<std::vector<int>>(bothWays ? "links" : "oneWay")) {
                // HasStand would not do here, since it also accepts the placeholders in the gaps.
                if (!written.contains(to)) {
                    element->Fail(fmt::format("leads to stand {}, which is not there", to));
                }
                Link(from, to);
                if (bothWays) {
                    Link(to, from);
                }
            }
        }
    }
}

void StandPosMap::Link(int from, int to) {
    std::vector<int>& adjacent = standePosDatas[from].adjacent;
    // Two stands may each name the other under "links"; the check keeps a single entry per
    // neighbour.
    if (std::ranges::find(adjacent, to) == adjacent.end()) {
        adjacent.push_back(to);
    }
}

bool StandPosMap::HasStand(int index) const {
    return index >= 0 && index < static_cast<int>(standePosDatas.size());
}

const StandPosData& StandPosMap::GetPosData(int index) const {
    if (!HasStand(index)) {
        ZLogger::LogError("The hotel has no stand {}", index);
        // An unknown index falls back to the first entry, so the map must not be empty.
        return standePosDatas.front();
    }
    return standePosDatas[index];
}

StandPath StandPosMap::GetMovePosList(int start, int end) const {
    const StandPosData& first = GetPosData(start);
    const StandPosData& last = GetPosData(end);
    StandPath path;
    if (first.index != last.index) {
        // Uses the indexes of the stands found, not the arguments, so that a fallback from
        // GetPosData stays within the list.
        for (const int index : PathSearch(standePosDatas, last.index).From(first.index)) {
            path.push_back(standePosDatas[index]);
        }
    }
    // When both ends are the same stand or no route exists, the result is just start and end, so
    // an unreachable stand is approached in a straight line.
    if (path.empty()) {
        path.push_back(first);
    }
    path.push_back(last);
    return path;
}

float StandPosMap::GetPathDis(std::span<const StandPosData> path) {
    float length = 0;
    // Starting at 1 makes an empty path or a single stand give 0.
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += Distance(path[i - 1].selfVec, path[i].selfVec);
    }
    return length;
}

}  // namespace bellhop
