#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

struct AttributeStep;

/// A row of the upgrade window: one number of an installation, and a bar on which the next level's share flows.
class UpgradeAttribute : public Component {
public:
    void SetAttributeValue(const AttributeStep& step);
};

}  // namespace bellhop
