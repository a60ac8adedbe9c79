/*
 * Creates, finds and takes back the actors and installations of a hotel. Staff are made once and
 * then moved from hotel to hotel, installations sit in an owning list, and guests and vehicles are
 * taken from pools and set up again by ReBuild. The check-in state ties a guest at the desk to the
 * room the player picks: SetCurCheckInGuest stores the guest, then CheckCurGuest completes the
 * choice or OnCurCheckAngry withdraws it.
 */
#include "level/entity/EntityMgr.h"

#include <ranges>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "level/guest/Guest.h"
#include "level/guest/GuestAniShineConf.h"
#include "level/installation/HotelInstallation.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/InstallationFactory.h"
#include "level/installation/Lodging.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Waiter.h"
#include "level/stop/AttachControl.h"
#include "level/vehicle/CarConf.h"
#include "level/vehicle/PrivateCar.h"
#include "level/vehicle/Taxi.h"

namespace bellhop {
namespace {

// The staff object is built and initialised on the first call only. Later calls keep the same
// object, so pointers to it stay valid across hotels.
template <class Staff>
void BringInStaff(std::unique_ptr<Staff>& staff) {
    if (staff) {
        staff->MoveToNewHotel();
        return;
    }
    staff = std::make_unique<Staff>();
    staff->Init();
}

const CarConf* CurrentCarConf() {
    return CarConfMgr::Instance().GetModel(LevelCompontents::Instance().CurChapter());
}

}  // namespace

EntityMgr::EntityMgr() = default;
EntityMgr::~EntityMgr() = default;

void EntityMgr::CreateCharacter() {
    BringInStaff(receptionist);
    BringInStaff(waiter);
    OrderBadge::Preload();
}

Character* EntityMgr::GetCharacter(ActorType characterType) const {
    switch (characterType) {
        case ActorType::Receptionist:
            return receptionist.get();
        case ActorType::Waiter:
            return waiter.get();
        default:
            return nullptr;
    }
}

void EntityMgr::CreateSceneThing(HotelInstallationModel& model) {
    // When the factory returns null, nothing is stored and the model's owner is left unchanged.
    if (std::unique_ptr<HotelInstallation> installation = CreateInstallation(model)) {
        // The model gets a plain pointer. It survives growth of the list, which moves the
        // unique_ptr and not the installation, but it is valid only until hotelInstallations is
        // cleared.
        model.owner = installation.get();
        hotelInstallations.push_back(std::move(installation));
    }
}

HotelInstallation* EntityMgr::GetInstallByName(std::string_view name) const {
    for (const auto& installation : hotelInstallations) {
        // Installations without a scene object are passed over. If two share a name, the one
        // created first is found.
        if (installation->gameObject && installation->gameObject->name == name) {
            return installation.get();
        }
    }
    return nullptr;
}

void EntityMgr::CreateGuest(const GuestOrderConf& guestOrderData) {
    Guest& guest = guests_.Take();
    // Ids count up from 1 after ResetGuestId. The id is set before ReBuild, which may already need
    // it, and replaces the one a pooled guest had before.
    guest.id = ++actorIds_;
    guest.ReBuild(guestOrderData);
}

Guest* EntityMgr::GetGuestById(int id) const {
    // Newest first: a guest of the previous level who is still walking out may have the same id.
    for (const auto& guest : Guests() | std::views::reverse) {
        if (guest->id == id) {
            return guest.get();
        }
    }
    return nullptr;
}

void EntityMgr::RecycleGuest(Guest& guest) {
    guests_.Recycle(guest);
}

void EntityMgr::AddFailLeaveGuest(Guest& guest) {
    onLevelEndLeaveGuests_.emplace_back(&guest);
}

// A reserved look is returned without touching the regular ones. Regular looks are drawn from
// guestSpines_ and removed: with A, B and C, three calls return each once in random order, and the
// fourth refills the list. A look can therefore come twice running only where one round ends and
// the next begins.
std::string EntityMgr::GetGuestSpinePath(OrderType orderType) {
    const auto& looks = GuestAniShineConfMgr::Instance().GetAllModel();
    if (orderType != OrderType::Other) {
        for (const GuestAniShineConf& look : looks) {
            if (look.targetorder == orderType) {
                return look.name;
            }
        }
    }
    if (guestSpines_.empty()) {
        for (const GuestAniShineConf& look : looks) {
            if (look.targetorder == OrderType::Other) {
                guestSpines_.push_back(look.name);
            }
        }
    }
    if (guestSpines_.empty()) {
        return {};
    }
    const auto drawn = guestSpines_.begin() + static_cast<std::ptrdiff_t>(Random::Level().Index(guestSpines_));
    // The text is moved out before erase, which destroys the element and invalidates the iterator.
    std::string path = std::move(*drawn);
    guestSpines_.erase(drawn);
    return path;
}

// With five waiting and two taxis of two seats coming, 4 is less than 5 and a third is called; its
// two seats make 6, and the next call does nothing. The test for seatsComing > 0 matters when
// nobody waits: 0 >= 0 alone would keep the first taxi away.
void EntityMgr::CreatTaxi() {
    const AttachControl* station = LevelMgr::Instance().GetAttachControl(OrderType::PostStation);
    int seatsComing = 0;
    for (const auto& taxi : taxis_.Live()) {
        seatsComing += taxi->IsComing() ? taxi->GetBoardLimit() : 0;
    }
    if (!station || (seatsComing > 0 && seatsComing >= station->GetWaitingNum())) {
        return;
    }
    if (const CarConf* conf = CurrentCarConf()) {
        taxis_.Take().ReBuild(*conf);
    }
}

void EntityMgr::RecycleTaxi(Taxi& taxi) {
    taxis_.Recycle(taxi);
}

void EntityMgr::CreatPrivateCar(Guest& guest) {
    if (const CarConf* conf = CurrentCarConf()) {
        privateCars_.Take().ReBuild(guest, *conf);
    }
}

PrivateCar* EntityMgr::GetGuestCar(const Guest& guest) const {
    return privateCars_.Find([&](const PrivateCar& car) { return car.GetOwner() == &guest; });
}

PrivateCar* EntityMgr::GetWaiterCar() const {
    return privateCars_.Find([](const PrivateCar& car) { return car.HasWaiter(); });
}

void EntityMgr::RecyclePrivateCar(PrivateCar& car) {
    privateCars_.Recycle(car);
}

void EntityMgr::SetCurCheckInGuest(Guest* guest) {
    curCheckInGuest = guest;
}

// Does nothing unless a guest is waiting and the stop belongs to a Lodging. The guest and the
// lodging are both told before the key target is counted, and the choice is closed last, so a
// second pick finds no guest and cannot count another key.
void EntityMgr::CheckCurGuest(AttachControl& room) {
    Guest* guest = curCheckInGuest;
    Lodging* lodging = room.InstallationAs<Lodging>();
    if (!guest || !lodging) {
        return;
    }
    guest->OnSelfCheckIn(room);
    lodging->OnGuestCheckedIn();
    LevelCompontents::Instance().ChangeTargetNum(TargetTpye::Key, 1);
    HideRoomCheckIn();
    curCheckInGuest = nullptr;
}

void EntityMgr::OnCurCheckAngry(const Guest& guest) {
    // Another guest's anger must not close a choice that is still open for the one at the desk.
    if (curCheckInGuest == &guest) {
        curCheckInGuest = nullptr;
        HideRoomCheckIn();
    }
}

}  // namespace bellhop
