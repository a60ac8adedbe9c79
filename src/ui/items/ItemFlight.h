#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// A pooled icon that pops up in one place of the canvas and flies to another.
class ItemFlight : public Component {
public:
    struct Route {
        std::string icon;
        /// Canvas positions.
        Vec2 from;
        Vec2 to;
        /// Canvas pixels a second.
        float speed = 600;
        float scale = 1.8F;
        /// How long the icon swells once more where it lands.
        float landingSeconds = 0;

        float Seconds() const { return Distance(from, to) / speed; }
    };

    /// Hands over an idle icon under `parent`, in this call or a later frame.
    static void Take(Node& parent, Callback<ItemFlight&> ready);

    /// Flies, and then goes back to the pool.
    void Fly(const Route& route);
    void Recycle();
};

}  // namespace bellhop
