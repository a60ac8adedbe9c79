/*
 * Runs the car park's barrier and ends the waiter's trip in a guest's car. The barrier is a
 * counter, so cars that overlap share one opening. A trip begins with ExpectWaiter, reaches
 * OnCharacterArrived when the car is there, and ends in OnWaiterGetOff, which sends the waiter on
 * or catches up on a reset.
 */
#include "level/installation/parking/CarPack.h"

#include <utility>

#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"
#include "level/vehicle/PrivateCar.h"

namespace bellhop {
namespace {

constexpr int kGetOutStand = 79;
/// How long a guest's car takes to pass the barrier.
constexpr float kDriveOffSeconds = 2;

}  // namespace

CarPack::CarPack(HotelInstallationModel& model, const HotelInstallationConf& conf)
    : HotelInstallation(model, conf), langan_(model.Part("LanGan").Require<SpineAniHandle>()) {
    langan_->PlayAniByName("close");
}

void CarPack::OpenLanGan() {
    // Only the first opening and the last closing play an animation: with two cars the count goes
    // 0, 1, 2, 1, 0, and the barrier moves twice.
    if (openCount_++ == 0) {
        langan_->PlayAniByName("open");
        langan_->AddAniByName("open_idle", true);
    }
}

void CarPack::CloseLanGan() {
    // A closing without an opening is dropped, so the count cannot fall below zero and spoil the
    // next opening.
    if (openCount_ <= 0) {
        return;
    }
    --openCount_;
    if (openCount_ == 0) {
        langan_->PlayAniByName("close");
        langan_->AddAniByName("close_idle");
    }
}

void CarPack::OnFightStart() {
    HotelInstallation::OnFightStart();
    // Forces the barrier shut whatever the count was. Setting it to 0 instead would make
    // CloseLanGan return before it plays the animation.
    openCount_ = 1;
    CloseLanGan();
}

void CarPack::OnGuestArrived(Guest& guest) {
    if (PrivateCar* car = EntityMgr::Instance().GetGuestCar(guest)) {
        car->GuestBoarding();
        OpenLanGan();
    }
}

void CarPack::OnGuestLeave() {
    AddTimer(kDriveOffSeconds, {this, &CarPack::CloseLanGan});
}

void CarPack::OnCharacterArrived(Character& character, AttachControl& attach) {
    // No trip was announced, so he came without a car and has neither a walk to make nor a barrier
    // to close.
    if (parking_ == Parking::None) {
        OnWaiterGetOff(character);
        return;
    }
    // The car is gone already if its owner was sent away during the drive.
    if (PrivateCar* car = EntityMgr::Instance().GetWaiterCar()) {
        car->GetOff();
    }
    character.PlaceOn(kGetOutStand);
    // parking_ keeps its value until this walk is over, so a reset during the walk is still
    // noticed in OnWaiterGetOff.
    character.Move(attach.GetPosIndex(ActorType::Waiter), false,
                   {this, [this, &character] { OnWaiterGetOff(character); }});
    CloseLanGan();
}

void CarPack::OnWaiterGetOff(Character& waiter) {
    // Reads and clears the trip in one step; a value left behind would make his next arrival look
    // like a drive.
    const bool resetIsDue = std::exchange(parking_, Parking::None) == Parking::OutlastedLevel;
    waiter.curTargetAttach = nullptr;
    waiter.ShowHand();
    if (resetIsDue || !FightLogic::Instance().Fighting()) {
        waiter.ResetData();
        return;
    }
    const AttachControl* post = LevelMgr::Instance().GetAttachControl(OrderType::Valet);
    const Guest* next = post ? post->GetCurReadyGuest() : nullptr;
    if (!next || !next->HasNeed()) {
        waiter.CancelOrder(OrderType::Valet, false);
    }
    waiter.DoNextOrder();
}

void CarPack::ResetData() {
    HotelInstallation::ResetData();
    if (parking_ == Parking::UnderWay) {
        parking_ = Parking::OutlastedLevel;
    }
}

}  // namespace bellhop
