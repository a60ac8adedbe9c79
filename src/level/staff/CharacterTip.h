#pragma once

#include "engine/scene/Component.h"
#include "level/config/OrderType.h"

namespace bellhop {

enum class CharacterTipType { NoItem, NoHand, Makeing };

/// The bubble in which a member of staff says why an order cannot be carried out.
class CharacterTip : public Component {
public:
    /// `id` and `orderType` name the missing item of a NoItem tip.
    void Show(CharacterTipType characterTipType, int id, OrderType orderType);
    void Hide();
};

}  // namespace bellhop
