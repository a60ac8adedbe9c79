#pragma once

#include <string_view>
#include <vector>

namespace bellhop {

struct HotelInstallationConf;

/// Which way an attribute's bar moves when it improves.
enum class UpgradeAttributeFlowDirection { RIGHT = 1, LEFT };

/// What an installation's next level does to one of its numbers.
struct AttributeStep {
    /// A string id and a sprite.
    int label = 0;
    std::string_view icon;
    UpgradeAttributeFlowDirection direction = UpgradeAttributeFlowDirection::RIGHT;
    float current = 0;
    /// 0 at the highest level.
    float next = 0;
    /// The value of a full bar.
    float full = 1;
};

/// One step for each number of the installation that upgrades change.
std::vector<AttributeStep> AttributeSteps(const HotelInstallationConf& row, int level, bool atMax);

}  // namespace bellhop
