#pragma once

#include <span>

#include "engine/core/Tracked.h"
#include "framework/time/TimerData.h"

namespace bellhop {

/// Hands a level's room-service orders to guests who are awake, a group at a time with an interval between groups.
class RoomService : public Tracked {
public:
    /// Drops what is left of the current group and waits for the next.
    void AddOrderInterval();
    void Stop();

    /// The next order of a group that found too few guests awake; 0 when none is waiting.
    int GetFoodOrder();

private:
    void ChangeOrderStatus();

    /// Strikes off orders that guests have taken. The next interval starts with the last of them.
    void Drop(std::size_t taken);

    /// The orders of the current group that no guest has taken yet.
    std::span<const int> pending_;
    TimerData orderTimer_;
};

}  // namespace bellhop
