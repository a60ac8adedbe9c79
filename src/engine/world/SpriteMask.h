#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// A rectangle of the world, centred on its node, that cuts whichever nodes are put under its rule, wherever in the
/// tree they are. While the mask is not live it cuts nothing.
class SpriteMask final : public Component {
public:
    void Read(const Element& fields) override;

    /// From now on, what is drawn on and below `target` shows only inside this mask.
    void Cut(Node& target);
    static void Uncut(Node& target);

    Rect WorldRect() const;

    /// In art pixels.
    Vec2 size;
};

/// What SpriteMask::Cut leaves on its target.
class MaskedBy final : public Component {
public:
    Weak<SpriteMask> mask;
};

}  // namespace bellhop
