#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// Scatters its node's children, as coins of the current hotel, and flies them one by one to a point.
class CoinBurst : public Component {
public:
    void Play(Vec2 target);

private:
    void OnDisable() override;
    static void Throw(Node& coin, Vec2 target);
};

}  // namespace bellhop
