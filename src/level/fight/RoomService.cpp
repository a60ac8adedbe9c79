/*
 * Runs room service as a cycle. A timer fetches a group of orders, guests who are awake take what
 * they can, and GetFoodOrder hands out the rest one by one. Once the group is used up, Drop starts
 * the next interval. An empty group arms no timer, which ends the cycle until AddOrderInterval is
 * called again.
 */
#include "level/fight/RoomService.h"

#include "framework/time/TimerMgr.h"
#include "level/entity/EntityMgr.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {

void RoomService::AddOrderInterval() {
    Stop();
    orderTimer_ = TimerMgr::Instance().AddTimer(LevelCompontents::Instance().GetOrderInterval(),
                                                {this, &RoomService::ChangeOrderStatus});
}

void RoomService::Stop() {
    pending_ = {};
    orderTimer_.Reset();
}

int RoomService::GetFoodOrder() {
    if (pending_.empty()) {
        return 0;
    }
    // Read before Drop, which empties pending_ when this is the last order.
    const int order = pending_.front();
    Drop(1);
    return order;
}

void RoomService::ChangeOrderStatus() {
    pending_ = LevelCompontents::Instance().GetFoodGroup();
    if (pending_.empty()) {
        return;
    }
    int taken = 0;
    EntityMgr::Instance().CheckGuestNeed(pending_, taken);
    Drop(static_cast<std::size_t>(taken));
}

void RoomService::Drop(std::size_t taken) {
    // With 3 pending, 1 taken leaves 2; 3 taken starts the next interval.
    if (taken < pending_.size()) {
        pending_ = pending_.subspan(taken);
    } else {
        AddOrderInterval();
    }
}

}  // namespace bellhop
