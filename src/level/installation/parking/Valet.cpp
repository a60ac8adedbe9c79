/*
 * Passes a guest's car to the waiter and sends him to the car park. The barrier is opened when the
 * guest arrives, and CarPack closes it once the waiter has brought the car in.
 */
#include "level/installation/parking/Valet.h"

#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/installation/parking/CarPack.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Waiter.h"
#include "level/stop/AttachControl.h"
#include "level/vehicle/PrivateCar.h"

namespace bellhop {
namespace {

constexpr int kGetInStand = 78;

// Answers null unless the stop really holds a CarPack, so callers may use InstallationAs without
// testing it again.
AttachControl* CarParkStop() {
    AttachControl* stop = LevelMgr::Instance().GetAttachControl(OrderType::CarPack);
    return stop && stop->InstallationAs<CarPack>() ? stop : nullptr;
}

void DriveToCarPark(Waiter& waiter, PrivateCar& car, AttachControl& carPark) {
    waiter.HideHand();
    waiter.PlaceOn(kGetInStand);
    car.WaiterBoarding(waiter);
    waiter.curTargetAttach = &carPark;
    // Announced before he moves, because CarPack::OnCharacterArrived would otherwise treat him as
    // having come without a car.
    carPark.InstallationAs<CarPack>()->ExpectWaiter();
    waiter.Move(carPark.GetPosIndex(ActorType::Guest), false, {}, false);
}

}  // namespace

void Valet::OnGuestArrived(Guest& /*guest*/) {
    if (const AttachControl* carPark = CarParkStop()) {
        carPark->InstallationAs<CarPack>()->OpenLanGan();
    }
}

void Valet::OnClick(AttachControl& attacher) {
    if (attacher.GetCurReadyGuest()) {
        HotelInstallation::OnClick(attacher);
    }
}

void Valet::OnCharacterArrived(Character& character, AttachControl& attach) {
    EntityMgr& entities = EntityMgr::Instance();
    Guest* guest = attach.GetCurReadyGuest();
    // A guest without an open need gives no car, and the waiter then goes on to his next order.
    PrivateCar* car = guest && guest->HasNeed() ? entities.GetGuestCar(*guest) : nullptr;
    AttachControl* carPark = CarParkStop();
    if (car && carPark) {
        guest->OnGetItem();
        DriveToCarPark(*entities.waiter, *car, *carPark);
    } else {
        character.DoNextOrder();
    }
    // The valet order stays only while the first waiting guest still needs something.
    const Guest* next = attach.GetWaitByIndex(0);
    if (!next || !next->HasNeed()) {
        character.CancelOrder(OrderType::Valet, false);
    }
}

}  // namespace bellhop
