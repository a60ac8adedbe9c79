// The operations of EntityMgr that reach many entities at once.

#include <algorithm>
#include <ranges>
#include <utility>

#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallation.h"
#include "level/installation/Lodging.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Waiter.h"
#include "level/vehicle/PrivateCar.h"
#include "level/vehicle/Taxi.h"

namespace bellhop {

// The waiter comes before the receptionist, and a role that has not been created yet is skipped.
// The call goes through a pointer to member of Entity, so a virtual operation reaches the override
// in the staff class.
void EntityMgr::ForEachStaff(void (Entity::*operation)()) {
    for (const ActorType role : {ActorType::Waiter, ActorType::Receptionist}) {
        if (Character* staff = GetCharacter(role)) {
            (staff->*operation)();
        }
    }
}

// Visits the installations from the newest to the oldest, unlike ForEachLodging, StartInstallation
// and ResetInstallation, which go in order of creation.
void EntityMgr::ForEachInstallation(void (Entity::*operation)()) {
    for (const auto& installation : hotelInstallations | std::views::reverse) {
        (*installation.*operation)();
    }
}

// The order is staff, guests, taxis, installations. A new kind of entity must be added here to
// take part in the level's pause.
void EntityMgr::ForEachEntity(void (Entity::*operation)()) {
    ForEachStaff(operation);
    guests_.ForEach(operation);
    taxis_.ForEach(operation);
    ForEachInstallation(operation);
}

void EntityMgr::ForEachLodging(void (Lodging::*operation)()) {
    for (const auto& installation : hotelInstallations) {
        // Installations that are not a Lodging fail the cast and are skipped, so callers need not
        // know which kinds the hotel has.
        if (auto* lodging = dynamic_cast<Lodging*>(installation.get())) {
            (lodging->*operation)();
        }
    }
}

void EntityMgr::ShowRoomCheckIn() {
    ForEachLodging(&Lodging::OnGuestCheckIn);
}

void EntityMgr::HideRoomCheckIn() {
    ForEachLodging(&Lodging::HideCheckIn);
}

void EntityMgr::CleanAllRoom() {
    ForEachLodging(&Lodging::AutoClean);
}

// Works by running the same step on each lodging as when its guest leaves.
void EntityMgr::ChangeAllRoomToClean() {
    ForEachLodging(&Lodging::OnGuestLeave);
}

void EntityMgr::StartInstallation() {
    for (const auto& installation : hotelInstallations) {
        installation->OnFightStart();
    }
}

void EntityMgr::ResetInstallation() {
    LevelMgr::Instance().HideAllOrderNum(true);
    for (const auto& installation : hotelInstallations) {
        installation->ResetData();
    }
}

void EntityMgr::ResetCharacter() {
    ForEachStaff(&Entity::ResetData);
}

void EntityMgr::PauseEntitys() {
    ForEachEntity(&Entity::OnPause);
}

void EntityMgr::ResumeEntitys() {
    ForEachEntity(&Entity::OnResume);
}

// Freezes guests through the same OnPause as the level's pause, but leaves staff, taxis,
// installations and TimerMgr running. PauseGuestTime is narrower and calls only PauseTime.
void EntityMgr::PauseGuest() {
    guests_.ForEach(&Guest::OnPause);
}

void EntityMgr::ResumeGuest() {
    guests_.ForEach(&Guest::OnResume);
}

void EntityMgr::PauseGuestTime() {
    guests_.ForEach(&Guest::PauseTime);
}

void EntityMgr::ResumeGuestTime() {
    guests_.ForEach(&Guest::ResumeTime);
}

void EntityMgr::PauseInstallationTime() {
    ForEachInstallation(&Entity::PauseTime);
}

void EntityMgr::ResumellationTime() {
    ForEachInstallation(&Entity::ResumeTime);
}

void EntityMgr::ResumePatience() {
    guests_.ForEach(&Guest::ResumePatience);
}

// A guest gets at most one food per call, and a food that is refused is offered to the next guest.
// With foods {11, 12} and index 0, if the first guest refuses 11, the second takes it and the
// third takes 12, index ends at 2. If the guests run out first, index stays at the first food not
// taken, so a later call can go on from there.
void EntityMgr::CheckGuestNeed(std::span<const int> foodgroup, int& index) {
    // The list is read afresh by position on each round, so no iterator is held across
    // OnOrderIntervalEnd.
    for (std::size_t i = 0; i < Guests().size() && index < std::ssize(foodgroup); ++i) {
        if (Guests()[i]->OnOrderIntervalEnd(foodgroup[index])) {
            ++index;
        }
    }
}

void EntityMgr::LeaveAllGuest() {
    guests_.ForEach([this](Guest& guest) {
        // Guests are matched by address and not by id, since ids start again with each level.
        if (std::ranges::find(onLevelEndLeaveGuests_, &guest, &Weak<Guest>::Get) == onLevelEndLeaveGuests_.end()) {
            guest.OnFail();
        }
    });
}

void EntityMgr::LeaveLevelEndGuest() {
    // The list is emptied before the first OnFail, so a guest noted meanwhile goes into the new
    // list and does not disturb this loop. The entries are weak, hence the null test.
    for (Guest* guest : std::exchange(onLevelEndLeaveGuests_, {})) {
        if (guest) {
            guest->OnFail();
        }
    }
}

// Installations are reset and told of their end while all of them still exist; only then does
// clear destroy them. The notes on leaving guests go too, so that they cannot reach guests who are
// reused in the next hotel.
void EntityMgr::ResetAllActor() {
    LevelMgr::Instance().HideAllOrderNum(true);
    for (const auto& installation : hotelInstallations) {
        installation->ResetData();
        installation->OnDestory();
    }
    hotelInstallations.clear();
    taxis_.Destroy();
    guests_.ForEach(&Guest::Recycle);
    onLevelEndLeaveGuests_.clear();
    privateCars_.Destroy();
}

}  // namespace bellhop
