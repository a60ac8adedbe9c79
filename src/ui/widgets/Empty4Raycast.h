#pragma once

#include "engine/scene/Graphic.h"

namespace bellhop {

/// Stops touches within its node's rectangle and draws nothing.
class Empty4Raycast : public Graphic {
public:
    Empty4Raycast() { touchable = true; }

    void Draw(const DrawContext&) override {}
};

}  // namespace bellhop
