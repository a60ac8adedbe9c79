#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

/// The button that counts down to the next delivery, in its child "txtUpgradeCountDown". It hides while none runs.
class DeliveryCountdown : public Component {
public:
    /// Also has a delivery that is due handed over.
    void SecondsUpdate();
};

}  // namespace bellhop
