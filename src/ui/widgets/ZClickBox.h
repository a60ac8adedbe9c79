#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// The tap area of a thing in the world: a box around its node's position, whatever the node's scale.
class ZClickBox : public Component {
public:
    /// "center" and "size" are written in art pixels.
    void Read(const Element& fields) override;

    /// The box in world units.
    Rect Bounds() const;
    /// Whether the world point lies strictly inside.
    bool CheckClick(Vec2 clickWorldPos) const;

    Vec2 center;
    Vec2 size{1, 1};
};

}  // namespace bellhop
