#pragma once

#include "engine/data/Element.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// Makes the graphics on and below its node sort among themselves, and as one thing of this order among the rest.
class SortingGroup final : public Component {
public:
    void Read(const Element& fields) override {
        fields.Read("order", order);
        fields.Read("atRoot", atRoot);
    }

    int order = 0;
    /// Sorts among everything in the world rather than inside the group above it.
    bool atRoot = false;
};

}  // namespace bellhop
