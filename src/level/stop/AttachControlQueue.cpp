// The guest queue of AttachControl.

#include <algorithm>

#include "hub/guide/GuideCompontent.h"
#include "level/entity/AniName.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallation.h"
#include "level/scene/LevelMgr.h"
#include "level/stop/AttachControl.h"

namespace bellhop {

// Compares addresses, and gives -1 for a guest that is not queued here.
int AttachControl::PositionOf(const Guest& guest) const {
    const auto found = std::ranges::find(waitGuests_, &guest, &Weak<Guest>::Get);
    return found == waitGuests_.end() ? -1 : static_cast<int>(found - waitGuests_.begin());
}

int AttachControl::SlotOf(int standIndex) const {
    const auto found = std::ranges::find(guestPosIndexs, standIndex);
    return found == guestPosIndexs.end() ? -1 : static_cast<int>(found - guestPosIndexs.begin());
}

Guest& AttachControl::GuestAt(int position) const {
    return *waitGuests_.at(position);
}

void AttachControl::InsertGuest(int position, Guest& guest) {
    waitGuests_.insert(waitGuests_.begin() + position, &guest);
}

// Walks from the back of the queue towards the front and stops at the first guest whom the
// newcomer does not beat. If it beats B but not A, the queue A, B becomes A, newcomer, B. Overtake
// has sent the walkers to their stands by then, so only the insertion is left.
void AttachControl::MoveGuestToThis(Guest& guest) {
    if (!HasWaitGuest()) {
        InsertGuest(0, guest);
        guest.Move(GetPosIndex(ActorType::Guest));
        return;
    }
    int position = QueueLength();
    while (position > 0 && Overtake(guest, GuestAt(position - 1), position == QueueLength())) {
        --position;
    }
    InsertGuest(position, guest);
}

bool AttachControl::Overtake(Guest& newcomer, Guest& ahead, bool aheadIsLast) const {
    const int itsStand = ahead.GetTargetIndex();
    // GetPosIndex clamps: with stands {4, 7, 9}, the stand behind 7 is 9, and behind 9 it is 9
    // again, so late guests share the last stand.
    const int standBehind = GetPosIndex(ActorType::Guest, SlotOf(itsStand) + 1);
    if (ahead.HasNeed() || !ahead.IsWalking()) {
        // Only in the first round does the newcomer still need a target. In later rounds it is
        // already heading for the stand it won from the guest behind this one.
        if (aheadIsLast) {
            newcomer.Move(standBehind);
        }
        return false;
    }
    // Both must be heading for the same stand before their path lengths can be compared. On a tie
    // the guest who queued first keeps the slot.
    if (!newcomer.IsWalking() || newcomer.GetTargetIndex() != itsStand) {
        newcomer.Move(itsStand);
    }
    const bool nearer = newcomer.GetCurMovePathDis() < ahead.GetCurMovePathDis();
    if (standBehind != itsStand) {
        (nearer ? ahead : newcomer).Move(standBehind);
    }
    return nearer;
}

void AttachControl::QuickMoveGuestToThis(Guest& guest) {
    // Queued first, because OnGuestArrived looks up the guest's position.
    InsertGuest(QueueLength(), guest);
    OnGuestArrived(guest);
}

void AttachControl::OnGuestArrived(Guest& guest) {
    if (guest.GetCurOrderType() == OrderType::Leave) {
        guest.OnArrivedAttach(true);
        return;
    }
    const int position = PositionOf(guest);
    const bool hadNeed = guest.HasNeed();
    if (position == 0) {
        guest.OnArrivedAttach(true);
    } else if (attachType == OrderType::PostStation || (position > 0 && !hadNeed && GuestAt(position - 1).HasNeed())) {
        guest.OnArrivedAttach(false);
    } else {
        guest.PlayAni(AniName::wait1);
    }
    // Guests can reach their stands out of order, so those already standing behind an arrival
    // without a need get their call now. The need was read before OnArrivedAttach ran, so the loop
    // goes by the state on arrival.
    for (int behind = position + 1; !hadNeed && behind < QueueLength(); ++behind) {
        if (!GuestAt(behind).IsWalking()) {
            GuestAt(behind).OnArrivedAttach(false);
        }
    }

    // Guests nearer the front are drawn on top.
    const int standOrder = LevelMgr::Instance().GetPosData(guest.curPosIndex).renderOrder;
    // With 3 stands and a stand order of 20, the front guest gets 23 and the next one 22.
    guest.ChangeSortOrder(standOrder + static_cast<int>(guestPosIndexs.size()) - position, true);
    if (HotelInstallation* installation = Installation(); installation && position == 0) {
        installation->OnGuestArrived(guest);
        GuideCompontent::Instance().AttachCondition(GuideCondition::OnGuestArrived, EnumName(guest.GetCurOrderType()));
    }
}

void AttachControl::RemoveFirstGuest(const Guest& guest) {
    const int position = PositionOf(guest);
    RemoveGuestAt(position);
    // Only a departure from the front concerns the next guest. Sending the queue forward is left
    // to OnFirstGuestLeave.
    if (position == 0 && HasWaitGuest()) {
        GuestAt(0).WhenFrontLeaveShowNeed();
    }
}

void AttachControl::RemoveGuestAt(int index) {
    if (index >= 0 && index < QueueLength()) {
        waitGuests_.erase(waitGuests_.begin() + index);
    }
}

void AttachControl::ClearAllWait() {
    waitGuests_.clear();
}

void AttachControl::OnFirstGuestLeave(int moveNum) {
    const int slots = static_cast<int>(guestPosIndexs.size());
    if (slots == 1) {
        // With a single stand nobody can move up, so a next guest who is no longer walking is told
        // directly that it is in front.
        if (Guest* next = GetCurReadyGuest()) {
            next->OnArrivedAttach(true);
        }
        return;
    }
    for (int position = 0; position < std::min(QueueLength(), slots - 1); ++position) {
        Guest& guest = GuestAt(position);
        const int slot = SlotOf(guest.GetTargetIndex());
        if (slot == position) {
            continue;
        }
        // A smaller slot would give a negative index below, so the pass ends. With stands {4, 7,
        // 9} and one guest gone, a guest heading for 7 has slot 1 and is sent to 4.
        if (slot < moveNum) {
            return;
        }
        guest.Move(guestPosIndexs[slot - moveNum]);
    }
}

Guest* AttachControl::GetCurReadyGuest() const {
    return HasWaitGuest() && !GuestAt(0).IsWalking() ? &GuestAt(0) : nullptr;
}

Guest* AttachControl::GetWaitByIndex(int index) const {
    const bool there = index >= 0 && index < QueueLength() && SlotOf(GuestAt(index).curPosIndex) >= 0;
    return there ? &GuestAt(index) : nullptr;
}

// Stops at the first guest who is not there yet: if the first and third have arrived but the
// second has not, the answer is 1.
int AttachControl::GetWaitingNum() const {
    int count = 0;
    while (GetWaitByIndex(count)) {
        ++count;
    }
    return count;
}

}  // namespace bellhop
