/*
 * Finds a free slot for a guest's item and gives waiters the shown items in rotation. Both
 * searches cover the first GetMakeNum() slots and share firstDropIndex_, so even a lookup may
 * change which slot is emptied next.
 */
#include "level/installation/machine/DropOff.h"

#include "level/guest/Guest.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"

namespace bellhop {

DropOff::DropOff(HotelInstallationModel& model, const HotelInstallationConf& conf) : Machine(model, conf) {
    for (Node* place : model.putPlace) {
        drops_.emplace_back().Init(*place);
    }
}

DropOffShow* DropOff::GetFirstNotShowDrop() {
    for (int slot = 0; slot < GetMakeNum(); ++slot) {
        if (!drops_[slot].HasShow()) {
            // When the slot next in turn is empty, the turn passes to the one about to be filled.
            if (!drops_[firstDropIndex_].HasShow()) {
                firstDropIndex_ = slot;
            }
            return &drops_[slot];
        }
    }
    return nullptr;
}

DropOffShow* DropOff::GetFirstShowDrop() {
    const int slots = GetMakeNum();
    for (int visited = 0; visited < slots; ++visited) {
        DropOffShow& drop = drops_[firstDropIndex_];
        // The index moves past empty slots too. With three slots and index 2, the search visits 2,
        // 0 and 1. With no slots the loop does not run, so there is no division by zero.
        firstDropIndex_ = (firstDropIndex_ + 1) % slots;
        if (drop.HasShow()) {
            return &drop;
        }
    }
    return nullptr;
}

void DropOff::OnCharacterArrived(Character& character, AttachControl& attacher) {
    // Checked before the search, which would move the turn on even if the waiter could take
    // nothing.
    const int hand = FreeHandOrRefuse(character);
    if (hand == Hand::None) {
        return;
    }
    DropOffShow* drop = GetFirstShowDrop();
    if (!drop) {
        character.ShowMakeTip();
        return;
    }
    const int item = drop->GetShowId();
    drop->Hide();
    character.ChangeHanderId(item, hand, false);
    // A guest who found the shelf full has a slot now.
    if (Guest* guest = attacher.GetCurReadyGuest()) {
        guest->OnArrivedAttach(true);
    }
}

void DropOff::ResetData() {
    Machine::ResetData();
    firstDropIndex_ = 0;
}

}  // namespace bellhop
