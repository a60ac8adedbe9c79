#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Tracked.h"
#include "engine/core/Weak.h"
#include "level/staff/FoodTime.h"

namespace bellhop {

class Node;
class SpriteRenderer;

/// What one of the waiter's hands shows: the item on it, and the clock of a dish that spoils.
class StaffHand : public Tracked {
public:
    /// `item` is the hand's sprite and `body` the node that turns with its owner. An unbound hand shows nothing.
    void Bind(Node& item, Node& body);

    /// 0 empties the hand and stops its clock.
    void SetItem(int itemId);
    void SetVisible(bool visible);

    void ShowFoodTime(float seconds, Action spoiled);
    void HideFoodTime();
    void DestroyFoodTime();
    void Pause() { foodTime_.Pause(); }
    void Resume() { foodTime_.Resume(); }

private:
    void OnFoodTimeLoaded(Node* clock);

    Weak<SpriteRenderer> sprite_;
    Weak<Node> body_;
    FoodTime foodTime_;
    /// Starts the countdown that was asked for while the clock was still loading.
    Action startWhenLoaded_;
    bool clockRequested_ = false;
    bool holding_ = false;
};

}  // namespace bellhop
