/*
 * Shows the carried item on a hand's sprite and, for a dish that spoils, a clock that is loaded on
 * first use and then kept. holding_ remembers whether there is an item, so that SetVisible does
 * not reveal an empty hand. A countdown requested during the load waits in startWhenLoaded_ until
 * OnFoodTimeLoaded starts it.
 */
#include "level/staff/StaffHand.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/resources/ResMgr.h"
#include "level/entity/NeedIcon.h"

namespace bellhop {
namespace {

constexpr const char* kFoodClockPath = "Assets/Prefabs/Scenes/Common/MakeProgress.prefab";

}  // namespace

void StaffHand::Bind(Node& item, Node& body) {
    sprite_ = item.Require<SpriteRenderer>();
    body_ = &body;
}

void StaffHand::SetItem(int itemId) {
    holding_ = itemId != 0;
    if (!sprite_) {
        return;
    }
    sprite_->SetEnabled(holding_);
    if (holding_) {
        SetNeedIcon(*sprite_, itemId, OrderType::Other);
    } else {
        HideFoodTime();
    }
}

void StaffHand::SetVisible(bool visible) {
    if (sprite_) {
        sprite_->SetEnabled(visible && holding_);
    }
    foodTime_.Enable(visible);
}

void StaffHand::ShowFoodTime(float seconds, Action spoiled) {
    if (foodTime_.Loaded()) {
        foodTime_.Show(seconds, std::move(spoiled));
        return;
    }
    // A later call overwrites the waiting start, so the last one counts, while clockRequested_
    // prevents a second load.
    startWhenLoaded_ = {this, [this, seconds, spoiled] { foodTime_.Show(seconds, spoiled); }};
    if (sprite_ && !std::exchange(clockRequested_, true)) {
        ResMgr::Instance().InstantiateAsync(kFoodClockPath, {this, &StaffHand::OnFoodTimeLoaded},
                                            &sprite_->node().At("clock"));
    }
}

void StaffHand::OnFoodTimeLoaded(Node* clock) {
    // Cleared after a failed load too, so the next ShowFoodTime can request the clock again.
    clockRequested_ = false;
    if (clock) {
        foodTime_.Init(*clock, body_);
        startWhenLoaded_.CallOnce();
    }
}

void StaffHand::HideFoodTime() {
    // Otherwise a clock that is still loading would start counting for a dish already gone.
    startWhenLoaded_ = nullptr;
    foodTime_.Hide();
}

void StaffHand::DestroyFoodTime() {
    startWhenLoaded_ = nullptr;
    foodTime_.Destory();
}

}  // namespace bellhop
