#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Tracked.h"
#include "engine/core/Weak.h"
#include "engine/math/Rect.h"
#include "level/config/ActorType.h"
#include "level/config/OrderType.h"
#include "level/stop/OrderBadge.h"

namespace bellhop {

class Element;
class Guest;
class HotelInstallation;
class HotelInstallationModel;
class Node;

/// A stop: the place at an installation where guests queue, staff work and the player taps.
class AttachControl : public Tracked {
public:
    /// Reads a `stop` element, whose form is given in docs/hotels.md. Throws ContentError.
    AttachControl(const Element& fields, Node& hotelRoot);

    /// Null at an exit, and once the hotel has been torn down.
    HotelInstallation* Installation() const;

    /// The same as one class of installation; null when it is of another.
    template <class T>
    T* InstallationAs() const {
        return dynamic_cast<T*>(Installation());
    }

    /// Whether the point is strictly inside the tap rectangle.
    bool CheckClick(Vec2 clickWorldPos) const;
    void OnCick();

    /// The stand for that kind of actor; for guests, the queue's slot `index` or else its last one.
    int GetPosIndex(ActorType actorType, int index = 0) const;

    /// Queues a guest and sends it to its slot. It overtakes those still walking whom it would beat there.
    void MoveGuestToThis(Guest& guest);

    /// Queues a guest that is already on the spot.
    void QuickMoveGuestToThis(Guest& guest);
    void OnGuestArrived(Guest& guest);

    /// Takes a guest out of the queue, wherever it stands.
    void RemoveFirstGuest(const Guest& guest);
    void RemoveGuestAt(int index);
    void ClearAllWait();

    /// Moves the queue up after `moveNum` guests have left it.
    void OnFirstGuestLeave(int moveNum);
    void MoveToForWard(int num) { OnFirstGuestLeave(num); }

    /// The front guest, unless it is still walking.
    Guest* GetCurReadyGuest() const;
    bool HasWaitGuest() const { return !waitGuests_.empty(); }

    /// The guest at that position, if it has reached the queue's stands.
    Guest* GetWaitByIndex(int index) const;

    /// How many guests from the front on have reached the queue's stands.
    int GetWaitingNum() const;

    // What the installation and its model answer.
    float GetWaitTime() const;
    float GetWorkTime() const;
    int GetNeedId(int index) const;
    int GetOutIdByNeedId(int needid) const;
    int GetOutIdByOutId(int outid) const;
    bool CheckNeedFood() const;

    // The badge with this stop's positions in a staff member's order queue.
    void AddNumber(int number);
    void DuceNumber(int number) { badge_.DuceNumber(number); }
    void RestOrderNum() { badge_.RestOrderNum(); }
    void HideOrderNum(bool clear) { badge_.HideOrderNum(clear); }
    const OrderBadge& Badge() const { return badge_; }

    void Log(std::string_view message) const;

    std::string name;
    OrderType attachType = OrderType::Other;
    Weak<HotelInstallationModel> bindSceneThing;
    int rolePosIndex = 0;
    int taxiPosIndex = 0;
    /// The queue's stands, front first.
    std::vector<int> guestPosIndexs;
    /// In world units.
    Rect tapRect;

private:
    int QueueLength() const { return static_cast<int>(waitGuests_.size()); }
    int PositionOf(const Guest& guest) const;
    int SlotOf(int standIndex) const;
    Guest& GuestAt(int position) const;
    void InsertGuest(int position, Guest& guest);

    /// Settles which of the two gets the slot of the one ahead, sends both on their way, and answers whether the
    /// newcomer has got it.
    bool Overtake(Guest& newcomer, Guest& ahead, bool aheadIsLast) const;

    std::vector<Weak<Guest>> waitGuests_;
    OrderBadge badge_;
};

}  // namespace bellhop
