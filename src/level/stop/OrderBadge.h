#pragma once

#include <string>
#include <vector>

#include "engine/core/Tracked.h"
#include "engine/core/Weak.h"
#include "engine/math/Vec2.h"
#include "level/config/ActorType.h"

namespace bellhop {

class Node;
class OrderText;

/// The positions at which one stop stands in a staff member's order queue, and the badge that shows them.
class OrderBadge : public Tracked {
public:
    /// Fills the instance pool, so that even a level's first tap is answered within its frame.
    static void Preload();

    void AddNumber(int number, ActorType staff);

    /// Lowers the first such number by one; a 0 disappears.
    void DuceNumber(int number);

    /// Forgets the numbers and leaves the badge for new ones.
    void RestOrderNum() { orderNum_.clear(); }
    void HideOrderNum(bool clear);

    /// The numbers joined by "+".
    std::string Text() const;

    Vec2 worldPosition;

private:
    void OnOrderTextLoaded(Node* obj);
    void ShowOrderNum();

    std::vector<int> orderNum_;
    ActorType staff_ = ActorType::Waiter;
    Weak<OrderText> orderText_;
};

}  // namespace bellhop
