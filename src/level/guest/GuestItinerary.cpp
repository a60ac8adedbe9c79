// How Guest gets from stop to stop, and what it does on reaching one.

#include <algorithm>

#include "engine/scene/Node.h"
#include "framework/core/ZLogger.h"
#include "hub/guide/GuideCompontent.h"
#include "level/config/GuestOrderConf.h"
#include "level/entity/AniName.h"
#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/guest/GuestPatience.h"
#include "level/installation/Lodging.h"
#include "level/installation/machine/DropOff.h"
#include "level/scene/LevelMgr.h"
#include "level/stand/MoveControl.h"
#include "level/stop/AttachControl.h"
#include "level/vehicle/PrivateCar.h"

namespace bellhop {
namespace {

constexpr Vec2 kBubbleOverHead{-0.47F, 2.42F};
constexpr Vec2 kBubbleOnStage{-0.47F, 1.11F};

bool IsLodgingStop(OrderType kind) {
    return kind == OrderType::Room || kind == OrderType::DinnerTable;
}

}  // namespace

OrderType Guest::FirstStop() const {
    return orderData_->FirstStop();
}

OrderType Guest::LastStop() const {
    // The path must not be empty, as back() has no value to return then.
    return orderData_->Path().back();
}

float Guest::GetCurMovePathDis() const {
    return moveCtl ? moveCtl->GetPathDis() : 0;
}

// Prepares a guest for its first stop and sends it there. The start position and the private car
// are settled before MoveToAttach, because the walk begins from wherever the guest stands.
void Guest::RuChange() {
    const OrderType first = FirstStop();
    keepAniMove = first == OrderType::Valet;
    patience_->node().SetLocalPosition(first == OrderType::Arena ? kBubbleOnStage : kBubbleOverHead);
    if (first == OrderType::DoublePepLeft || first == OrderType::DoublePepRight) {
        PlaceOn(kTwoSeatStand);
    } else if (first == OrderType::Valet) {
        EntityMgr::Instance().CreatPrivateCar(*this);
    }
    if (first == OrderType::Arena) {
        EnterStage();
    } else {
        MoveToAttach(first);
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnGuestLoad);
}

// A singer does not walk on: it is placed on the stop's position while invisible, and Sing shows
// the body later. TargetStop runs first because the position comes from targetAttach.
void Guest::EnterStage() {
    ShowBody(false);
    if (TargetStop(OrderType::Arena)) {
        PlaceOn(targetAttach->GetPosIndex(actorType));
    }
    MoveToAttach(OrderType::Arena);
    curAniName.clear();
}

bool Guest::TargetStop(OrderType kind) {
    const LevelMgr& hotel = LevelMgr::Instance();
    // Both fields change even when the result is false, so a caller that needs the old stop must
    // finish with it first. A hotel without a CheckOut stop uses the CheckIn one, while
    // curOrderType_ stays CheckOut and the guest still behaves as one checking out.
    curOrderType_ = kind;
    targetAttach = hotel.GetAttachControl(kind);
    if (!targetAttach && kind == OrderType::CheckOut) {
        targetAttach = hotel.GetAttachControl(OrderType::CheckIn);
    }
    return targetAttach != nullptr;
}

void Guest::MoveToAttach(OrderType kind) {
    if (kind == OrderType::PostStation || kind == OrderType::Leave) {
        // Leave branches on the stop being left. With the exit already entered here it takes the
        // default case, and the last stop's special way out is skipped.
        curOrderType_ = kind;
        Leave(kind, false);
        return;
    }
    TargetStop(kind);
    if (IsLodgingStop(kind)) {
        // A guest goes to the lodging it was given, not to whichever one the hotel returns for
        // that kind. Without a binding this is null and ends in the error below.
        targetAttach = roomAttach_;
    }
    if (!targetAttach) {
        ZLogger::LogError("Guest {} has no {} stop to go to", orderData_->id, EnumName(kind));
        // The recursion stops after one step, since Leave is handled by the first branch.
        MoveToAttach(OrderType::Leave);
        return;
    }
    targetAttach->MoveGuestToThis(*this);
}

void Guest::OnArrived() {
    behaviorStatus = BehaviorStatus::Idle;
    if (targetAttach) {
        targetAttach->OnGuestArrived(*this);
    }
}

// Called for guests at the front of a stop and for those queuing behind. The exits are tested
// first, as they need no place in a queue. Those behind show a need without its icon, except at
// CarPack, where they only wait, and at DropOff, where nothing is shown.
void Guest::OnArrivedAttach(bool first) {
    if (curOrderType_ == OrderType::Leave) {
        Recycle();
    } else if (curOrderType_ == OrderType::PostStation) {
        PlayAni(AniName::wait1);
        EntityMgr::Instance().CreatTaxi();
    } else if (first) {
        ArriveAtFront();
    } else if (curOrderType_ == OrderType::CarPack) {
        PlayAni(AniName::wait1);
    } else if (curOrderType_ != OrderType::DropOff) {
        ShowNeed(false);
    }
}

void Guest::ArriveAtFront() {
    switch (curOrderType_) {
        case OrderType::PreCheckIn:
            PlayThen(AniName::walktosit, AniName::sitwait1, false);
            return InPreCheckIn();
        case OrderType::Room:
        case OrderType::DinnerTable:
            return ArriveAtLodging();
        case OrderType::BathHouse:
            PlayAni(AniName::wait1);
            // The first self need is scheduled only when the guest has reached the stand in the
            // bath house, so its interval does not run during the walk.
            return Move(kBathStand, false, {this, [this] { InSelfNeedOrder(SelfNeedStatus::Arrived); }}, false);
        case OrderType::Valet:
            // Ends what RuChange switched on for the drive to the valet. GetBackIntoCar switches
            // it on again.
            keepAniMove = false;
            if (PrivateCar* car = EntityMgr::Instance().GetGuestCar(*this)) {
                car->GetOff();
            }
            return ShowNeed(true);
        case OrderType::CarPack:
            return DriveOffFromCarPark();
        case OrderType::DoublePepLeft:
        case OrderType::DoublePepRight:
            PlayThen(AniName::walktosit, AniName::sitwait1);
            return InSelfNeedOrder(SelfNeedStatus::Arrived);
        case OrderType::Arena:
            return InSelfNeedOrder(SelfNeedStatus::Arrived);
        case OrderType::DropOff:
            return ArriveAtDropOff();
        default:
            return ShowNeed(true);
    }
}

// Three outcomes, depending on the dropped item: half shown, the guest waits with no timer of its
// own; fully shown, it takes the item at once; none, its stay begins with InLodging.
void Guest::ArriveAtLodging() {
    if (!lodging_) {
        return;
    }
    const bool atTable = curOrderType_ == OrderType::DinnerTable;
    if (lodging_->HasShowDrop()) {
        // The dropped item is served here without a ring, so the guest is paid as one who has not waited here.
        curWaitType_ = WaitType::Green;
    }
    if (lodging_->HasHalfShowDrop()) {
        behaviorStatus = BehaviorStatus::Wait;
        if (atTable) {
            PlayAni(AniName::sitwait1);
        } else {
            PlayThen(AniName::order, AniName::wait1);
        }
    } else if (lodging_->HasShowDrop()) {
        OnGetItem();
    } else {
        if (atTable) {
            PlayAni(AniName::walktosit);
        }
        InLodging();
    }
}

void Guest::ArriveAtDropOff() {
    DropOff* counter = targetAttach->InstallationAs<DropOff>();
    DropOffShow* shelf = counter ? counter->GetFirstNotShowDrop() : nullptr;
    // With no free shelf the guest just stands waiting and keeps its place at the front.
    if (!shelf) {
        PlayAni(AniName::wait1);
        return;
    }
    behaviorStatus = BehaviorStatus::Idle;
    // Must precede the decrement of selfOrderCount_ below, which would move the lookup on to the
    // next need.
    curNeedId = GetCurSelfNeedId();
    shelf->Show(curNeedId, false);
    PlayAni(AniName::happy);
    // The guest gives up its place in the queue now, but the stop is vacated and the others move
    // up only after the happy animation, in LeaveCurAttach.
    LeaveQueue();
    AfterAni(AniName::happy, {this, &Guest::LeaveCurAttach});
    if (lodging_) {
        lodging_->ShowDropOff(curNeedId, true);
        // The need is used up only if a lodging received the item. With two of two needs left, the
        // count falls to 1 and the next lookup reads entry 1.
        --selfOrderCount_;
    }
}

// The queue is moved up and the stop vacated before Leave, which replaces targetAttach with the
// exit. As curOrderType_ is still CarPack, Leave keeps keepAniMove set.
void Guest::DriveOffFromCarPark() {
    keepAniMove = true;
    LeaveQueue();
    behaviorStatus = BehaviorStatus::Idle;
    MoveQueueUp();
    VacateStop();
    Leave(OrderType::Leave, false);
}

void Guest::LeaveQueue() {
    if (targetAttach) {
        targetAttach->RemoveFirstGuest(*this);
    }
}

void Guest::MoveQueueUp() {
    if (targetAttach) {
        targetAttach->OnFirstGuestLeave(1);
    }
}

void Guest::VacateStop() {
    // Leaving the room's own stop ends the hold on it. ForgetLodging then does not call Release,
    // and the installation hears of it through OnGuestLeave instead.
    if (targetAttach == roomAttach_) {
        holdsLodging_ = false;
    }
    if (HotelInstallation* installation = targetAttach ? targetAttach->Installation() : nullptr) {
        installation->OnGuestLeave();
    }
}

// Closes the current stop, then goes on to the next. The first two calls work on the old
// targetAttach and so must come before MoveToAttach.
void Guest::LeaveCurAttach() {
    MoveQueueUp();
    VacateStop();
    gameObject->SetActive(true);
    const std::vector<OrderType>& path = orderData_->Path();
    // With three stops, index 0 becomes 1 and the guest goes on; index 2 becomes 3 and the guest
    // leaves the hotel.
    if (++pathIndex_ < std::ssize(path)) {
        MoveToAttach(path[pathIndex_]);
        return;
    }
    Leave(OrderType::Leave, false);
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnGuestLeaveAttach, EnumName(curOrderType_));
}

// From here on the guest answers for the lodging: until VacateStop or ForgetLodging clears
// holdsLodging_, leaving releases it. MoveToAttach relies on roomAttach_ for Room and DinnerTable.
void Guest::BindLodging(AttachControl& stop) {
    roomAttach_ = &stop;
    lodging_ = stop.InstallationAs<Lodging>();
    holdsLodging_ = true;
}

// Puts the guest at a stop without walking. It leaves the old queue while targetAttach still
// points to it.
void Guest::QuickMoveToAttach(OrderType kind) {
    StopMove();
    LeaveQueue();
    const std::vector<OrderType>& path = orderData_->Path();
    if (const auto entry = std::ranges::find(path, kind); entry != path.end()) {
        // LeaveCurAttach continues from this index, so after a jump the guest follows the path
        // from the new stop. A kind that is not on the path leaves the index as it was.
        pathIndex_ = static_cast<int>(entry - path.begin());
    }
    if (!TargetStop(kind)) {
        // MoveToAttach handles a missing stop: it sends the guest out, or for a lodging stop falls
        // back on the room already bound.
        MoveToAttach(kind);
        return;
    }
    if (IsLodgingStop(kind)) {
        // Here the lodging found by TargetStop becomes the guest's own, as a jump may skip the
        // stop where one is normally given.
        BindLodging(*targetAttach);
        lodging_->OnGuestCheckedIn();
    }
    PlaceOn(targetAttach->GetPosIndex(actorType));
    behaviorStatus = BehaviorStatus::Idle;
    targetAttach->QuickMoveGuestToThis(*this);
}

}  // namespace bellhop
