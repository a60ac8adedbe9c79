#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// Scatters its node's children, as coins of the current hotel, and flies them one by one to a point.
class CoinBurst : public Component {
public:
    void Play(Vec2 target);
    /// The same with any icon; `landed` runs when the last one has arrived.
    void Play(Vec2 target, const std::string& icon, Action landed);

private:
    void OnDisable() override;
    void Throw(Node& coin, Vec2 target);
    void OnCoinLanded(Node& coin);

    Action landed_;
};

}  // namespace bellhop
