/*
 * Runs a tub's cycle of needs. A need for an item is shown at once, while the tub's own need waits
 * until the monkey has climbed down. The status set along the way decides which staff a click
 * calls and whether an arriving character may serve an item. The monkey exists only once the bath
 * house is unlocked, so a need that falls due earlier is kept as a flag and replayed when the
 * monkey is created.
 */
#include "level/installation/attraction/BathHouse.h"

#include <utility>

#include "level/guest/Guest.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/attraction/Monkey.h"
#include "level/staff/Character.h"

namespace bellhop {

BathHouse::BathHouse(HotelInstallationModel& model, const HotelInstallationConf& conf)
    : HotelInstallation(model, conf) {
    if (unLock) {
        OnLuck();
    }
}

BathHouse::~BathHouse() = default;

void BathHouse::OnLuck() {
    monkey = std::make_unique<Monkey>();
    // The flag is cleared before the replay, and the monkey already exists, so the need cannot be
    // postponed again.
    if (std::exchange(needPostponed_, false)) {
        OnGuestShowNeed();
    }
}

void BathHouse::OnFightStart() {
    const Growth growth = Grow();
    if (growth == Growth::Unlocked) {
        AfterLevelUpEffect({this, &BathHouse::OnLuck});
    } else if (unLock && !monkey) {
        // The level that unlocked it ended before the monkey came.
        OnLuck();
    }
}

void BathHouse::OnGuestArrived(Guest& guest) {
    guest_ = &guest;
}

void BathHouse::OnGuestShowNeed() {
    if (!guest_) {
        return;
    }
    if (!monkey) {
        needPostponed_ = true;
    } else if (guest_->curNeedId == ThingId()) {
        // During the climb the status matches neither need, so OnClick ignores the tub until the
        // monkey has arrived.
        status = BathHouseStatus::Wait;
        monkey->MoveDown({this, [this] { ShowGuestNeed(BathHouseStatus::NeedHelp); }});
    } else {
        ShowGuestNeed(BathHouseStatus::NeedFood);
    }
}

void BathHouse::ShowGuestNeed(BathHouseStatus need) {
    if (guest_) {
        status = need;
        guest_->ShowNeed(true);
    }
}

void BathHouse::OnClick(AttachControl& attacher) {
    // Idle and Wait have nothing to serve.
    if (status != BathHouseStatus::NeedFood && status != BathHouseStatus::NeedHelp) {
        return;
    }
    thingModel->characterType = status == BathHouseStatus::NeedFood ? ActorType::Waiter : ActorType::Receptionist;
    if (guest_ && guest_->behaviorStatus != BehaviorStatus::Idle) {
        HotelInstallation::OnClick(attacher);
    }
}

void BathHouse::OnCharacterArrived(Character& character, AttachControl& attach) {
    const bool wantsItem =
        status == BathHouseStatus::NeedFood && guest_ && guest_->behaviorStatus == BehaviorStatus::Wait;
    // A scrub passes no guest here, since it takes no item from the hand.
    ServeFromHand(character, wantsItem ? guest_.Get() : nullptr, attach);
}

void BathHouse::OnGuestReEnter() {
    DropNeed();
}

void BathHouse::OnGuestLeave() {
    DropNeed();
}

void BathHouse::DropNeed() {
    status = BathHouseStatus::Idle;
    // Without this, a need postponed for a departed guest would be replayed for the next one when
    // the monkey comes.
    needPostponed_ = false;
    if (monkey) {
        monkey->MoveUp();
    }
}

void BathHouse::OnPause() {
    HotelInstallation::OnPause();
    if (monkey) {
        monkey->OnPause();
    }
}

void BathHouse::OnResume() {
    HotelInstallation::OnResume();
    if (monkey) {
        monkey->OnResume();
    }
}

void BathHouse::ResetData() {
    status = BathHouseStatus::Idle;
    needPostponed_ = false;
    HotelInstallation::ResetData();
    if (monkey) {
        monkey->ResetData();
    }
}

void BathHouse::OnDestory() {
    if (monkey) {
        monkey->Destory();
        monkey.reset();
    }
}

}  // namespace bellhop
