#pragma once

#include "level/installation/machine/Machine.h"

namespace bellhop {

/// Hands out a product that spoils in the waiter's hand.
class SideDish : public Machine {
public:
    using Machine::Machine;

    void OnCharacterArrived(Character& character, AttachControl& attacher) override;
};

}  // namespace bellhop
