// The hands of Character.

#include "hub/upgrade/UpgradeCompontents.h"
#include "level/entity/AniName.h"
#include "level/staff/Character.h"

namespace bellhop {

// An empty hand has id 0, so it is found like an item. With 5 on the left and 0 on the right,
// asking for 0 gives Right, 5 gives Left and 7 gives None.
int Character::MatchHander(int needId) const {
    if (leftHanderId.Value() == needId) {
        return Hand::Left;
    }
    return rightHanderId.Value() == needId ? Hand::Right : Hand::None;
}

// With Hand::None no hand changes, yet the pose is refreshed and the queue still goes on unless
// `throwAway` is set.
void Character::ChangeHanderId(int change, int leftOrRight, bool throwAway) {
    if (leftOrRight == Hand::Left || leftOrRight == Hand::Right) {
        (leftOrRight == Hand::Left ? leftHanderId : rightHanderId).SetValue(change);
        HandView(leftOrRight).SetItem(change);
    }
    // The pose depends on which hands are full.
    PlayAni(AniName::idle);
    if (!throwAway) {
        DoNextOrder();
    }
}

void Character::ShowHand() {
    // Leaving Make is what lets the next DoNextOrder() through.
    behaviorStatus = BehaviorStatus::Idle;
    PlayAni(AniName::idle);
    for (StaffHand& hand : hands_) {
        hand.SetVisible(true);
    }
}

void Character::HideHand() {
    for (StaffHand& hand : hands_) {
        hand.SetVisible(false);
    }
}

void Character::ShowFoodTime(int foodid, int hand) {
    const float seconds = UpgradeCompontents::Instance().GetWaitTime(foodid);
    // A wait time of 0 or less means that the item does not spoil. When the clock runs out, the
    // hand is emptied with `throwAway` set, because this can happen in the middle of a walk or of
    // work and must not restart the queue.
    if (seconds > 0) {
        HandView(hand).ShowFoodTime(seconds, {this, [this, hand] { ChangeHanderId(0, hand, true); }});
    }
}

void Character::HideFoodTime(int hand) {
    // HandView takes anything but Left for the right hand, so None has to be caught here.
    if (hand != Hand::None) {
        HandView(hand).HideFoodTime();
    }
}

}  // namespace bellhop
