// The ways in which Guest leaves the hotel.

#include <utility>

#include "engine/scene/Node.h"
#include "framework/core/ZLogger.h"
#include "level/entity/AniName.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/Lodging.h"
#include "level/stop/AttachControl.h"
#include "level/vehicle/PrivateCar.h"

namespace bellhop {

// A guest still loading has no body to walk out with, so the call only sets needLeave_. One
// already leaving, or at its CarPack stop, is merely marked as left and resumed, and keeps the
// route it has. Only the remaining guests are turned round and sent out as failed.
void Guest::OnFail() {
    if (!isLoaded) {
        needLeave_ = true;
        return;
    }
    if (loadBack_) {
        // It came during a pause and has not taken a step yet.
        Recycle();
        return;
    }
    if (leaved_ || curOrderType_ == OrderType::CarPack) {
        MarkLeft();
        return;
    }
    RestTimer();
    HideItem();
    HideNeed(false);
    // A walking guest keeps its animation, as it goes on walking to the exit. For one standing
    // still the name is cleared too, so that curAniName does not claim an animation that was
    // stopped.
    if (!IsWalking()) {
        StopAllAni();
        curAniName.clear();
    }
    EntityMgr::Instance().OnCurCheckAngry(*this);
    if (targetAttach) {
        // Only the guest whom the stop counts as ready occupies it. One further back in the queue
        // must not vacate it for the guest in front.
        if (targetAttach->GetCurReadyGuest() == this) {
            // A car left at the valet post will not be parked, so nothing else lowers the barrier for it.
            if (curOrderType_ == OrderType::Valet) {
                ReleaseValetBarrier();
            }
            VacateStop();
        }
        targetAttach->ClearAllWait();
    }
    // InLodging deactivates a guest in a room, who has to be active again to walk out.
    gameObject->SetActive(true);
    Leave(true);
}

// Picks the exit from the end of the itinerary: a path ending in PostStation or CarPack leaves by
// that stop, any other by Leave. A guest still at Valet goes by Leave even if its path ends in
// CarPack.
void Guest::Leave(bool fail) {
    const OrderType last = LastStop();
    const bool byCar = last == OrderType::CarPack && curOrderType_ != OrderType::Valet;
    Leave(last == OrderType::PostStation || byCar ? last : OrderType::Leave, fail);
}

void Guest::Leave(OrderType exit, bool fail) {
    // Read before MarkLeft sets leaved_, so that a guest who has already left is not counted
    // again.
    const bool counts = !fail && !leaved_;
    ForgetLodging();
    MarkLeft();
    // Branches on the stop being left, not on the exit. The cases that return skip the count at
    // the end.
    switch (curOrderType_) {
        case OrderType::Arena:
            VacateStop();
            return Recycle();
        case OrderType::DoublePepLeft:
        case OrderType::DoublePepRight:
            return Move(kTwoSeatStand, false, {this, &Guest::Recycle});
        case OrderType::BathHouse:
            OnLeaveBathHouse();
            break;
        case OrderType::Valet:
            GetBackIntoCar();
            HeadFor(exit);
            break;
        default:
            // Has to come before HeadFor, which overwrites curOrderType_ with the exit.
            keepAniMove = keepAniMove || curOrderType_ == OrderType::CarPack;
            HeadFor(exit);
    }
    if (counts) {
        FightLogic::Instance().OnGuestLeave();
    }
}

void Guest::MarkLeft() {
    leaved_ = true;
    // Nobody resumes a guest who has left, so it must not be left paused.
    ResumeMove();
    ResumeAni();
}

void Guest::ForgetLodging() {
    // Swapping the flag for false releases the lodging at most once per binding. VacateStop has
    // already cleared it for a guest who left the room's stop in the ordinary way, and then only
    // the pointers are dropped.
    if (std::exchange(holdsLodging_, false) && lodging_) {
        lodging_->Release();
    }
    lodging_ = nullptr;
    roomAttach_ = nullptr;
}

void Guest::GetBackIntoCar() {
    keepAniMove = true;
    // Uses the valet stop's position, so it must run before HeadFor replaces targetAttach.
    PlaceOn(targetAttach->GetPosIndex(actorType));
    if (PrivateCar* car = EntityMgr::Instance().GetGuestCar(*this); car && car->IsGetOff()) {
        car->GuestBoarding();
    }
}

void Guest::HeadFor(OrderType exit) {
    if (!TargetStop(exit)) {
        ZLogger::LogError("The hotel has no {} stop for guests to leave by", EnumName(exit));
        Recycle();
    } else if (exit == OrderType::Leave) {
        // The plain exit has no queue to join, so the guest walks straight to the stop's position.
        Move(targetAttach->GetPosIndex(actorType));
    } else {
        targetAttach->MoveGuestToThis(*this);
    }
}

void Guest::OnLeaveBathHouse() {
    // A guest who has not reached either stand in the bath house walks directly to the exit. From
    // a stand it first goes to the edge, and only the end of that move starts the way out.
    if (curPosIndex != kBathStand && curPosIndex != kBathEdgeStand) {
        HeadFor(OrderType::Leave);
        return;
    }
    // Set before the first leg, so that WantsBathService is false and another Leave no longer
    // takes the BathHouse case.
    curOrderType_ = OrderType::Leave;
    PlayAni(curWaitType_ == WaitType::Red ? AniName::angry : AniName::wait1);
    Move(kBathEdgeStand, false, {this, [this] { HeadFor(OrderType::Leave); }}, false);
}

void Guest::Boarding(int pos, Action back) {
    Move(pos, false, std::move(back));
}

void Guest::Boarding() {
    targetAttach = nullptr;
    Recycle();
}

}  // namespace bellhop
