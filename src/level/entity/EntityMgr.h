#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/core/Singleton.h"
#include "level/config/ActorType.h"
#include "level/config/OrderType.h"
#include "level/entity/ActorPool.h"

namespace bellhop {

class AttachControl;
class Character;
class Entity;
class Guest;
class HotelInstallation;
class HotelInstallationModel;
class Lodging;
class PrivateCar;
class Receptionist;
class Taxi;
class Waiter;
struct GuestOrderConf;

/// Creates and owns everything that lives in the hotel, and passes level-wide operations on to it.
class EntityMgr : public Singleton<EntityMgr> {
public:
    EntityMgr();
    ~EntityMgr() override;

    /// Creates the staff, or brings them to the hotel that has just started.
    void CreateCharacter();

    /// The waiter or the receptionist; null for any other kind, and before the first hotel has started.
    Character* GetCharacter(ActorType characterType) const;

    /// Builds the installation that the model's row names and makes it the model's owner.
    void CreateSceneThing(HotelInstallationModel& model);
    HotelInstallation* GetInstallByName(std::string_view name) const;

    void CreateGuest(const GuestOrderConf& guestOrderData);
    Guest* GetGuestById(int id) const;
    void RecycleGuest(Guest& guest);
    const std::vector<std::unique_ptr<Guest>>& Guests() const { return guests_.Live(); }

    /// Notes a guest who has finished but stays until the level has really ended.
    void AddFailLeaveGuest(Guest& guest);

    /// The skeleton reserved for guests who start at that kind of stop, or else the next of the regular ones, which
    /// come in random order and all before any repeats. Empty when the table has neither.
    std::string GetGuestSpinePath(OrderType orderType);
    void ResetGuestSpinePath() { guestSpines_.clear(); }
    void ResetGuestId() { actorIds_ = 0; }

    /// Calls a taxi unless the empty ones under way have seats for everybody at the stand.
    void CreatTaxi();
    void RecycleTaxi(Taxi& taxi);

    void CreatPrivateCar(Guest& guest);
    PrivateCar* GetGuestCar(const Guest& guest) const;
    PrivateCar* GetWaiterCar() const;
    void RecyclePrivateCar(PrivateCar& car);

    /// Lights the rooms and tables for the player to choose from, and puts the lights out again.
    void ShowRoomCheckIn();
    void HideRoomCheckIn();
    void SetCurCheckInGuest(Guest* guest);

    /// Gives the room or table to the guest at the desk.
    void CheckCurGuest(AttachControl& room);

    /// Withdraws the choice of rooms if it was for this guest.
    void OnCurCheckAngry(const Guest& guest);

    void StartInstallation();
    void ResetInstallation();
    void ResetCharacter();

    /// The level's pause. Private cars have no pause of their own: they move with their drivers.
    void PauseEntitys();
    void ResumeEntitys();

    /// The tutorial's freezes.
    void PauseGuest();
    void ResumeGuest();
    void PauseGuestTime();
    void ResumeGuestTime();
    void PauseInstallationTime();
    void ResumellationTime();

    void ResumePatience();
    void CleanAllRoom();

    /// Leaves every room and table dirty.
    void ChangeAllRoomToClean();

    /// Hands the foods from `index` on to the guests who are ready to order, and moves `index` past those taken.
    void CheckGuestNeed(std::span<const int> foodgroup, int& index);

    /// Sends away all guests but those noted by AddFailLeaveGuest; LeaveLevelEndGuest sends those.
    void LeaveAllGuest();
    void LeaveLevelEndGuest();

    /// Tears down everything but the staff and the pooled guests, ahead of a change of hotel.
    void ResetAllActor();

    std::unique_ptr<Receptionist> receptionist;
    std::unique_ptr<Waiter> waiter;
    std::vector<std::unique_ptr<HotelInstallation>> hotelInstallations;
    /// The guest whose check-in waits for the player to pick a room or table.
    Weak<Guest> curCheckInGuest;

private:
    void ForEachStaff(void (Entity::*operation)());
    void ForEachEntity(void (Entity::*operation)());
    void ForEachInstallation(void (Entity::*operation)());
    void ForEachLodging(void (Lodging::*operation)());

    ActorPool<Guest> guests_;
    ActorPool<Taxi> taxis_;
    ActorPool<PrivateCar> privateCars_;
    std::vector<Weak<Guest>> onLevelEndLeaveGuests_;
    std::vector<std::string> guestSpines_;
    int actorIds_ = 0;
};

}  // namespace bellhop
