#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace bellhop {

/// The way an actor faces on a stand; None leaves it as it is.
enum class StandDir { None, Left, Right };

/// A fixed point of a hotel where actors stand, queue and turn.
struct StandPosData {
    int index = 0;
    Vec2 selfVec;
    int renderOrder = 0;
    StandDir dir = StandDir::None;
    /// The stands one step away, in the order in which the search tries them.
    std::vector<int> adjacent;
    /// Generic animations played on reaching the stand; empty for none.
    std::string guestAni;
    std::string waiterAni;
};

/// The stands of one walk, from the start to the end. It holds copies, so a walk may outlast its hotel.
using StandPath = std::vector<StandPosData>;

}  // namespace bellhop
