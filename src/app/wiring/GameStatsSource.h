#pragma once

#include "platform/analytics/StatsSource.h"

namespace bellhop {

/// Reads what the analytics reports quote from the models.
class GameStatsSource : public StatsSource {
public:
    std::optional<StatsValue> SuperValue(std::string_view name) const override;
    std::map<int, int> InstallationLevels() const override;
    int InstallationName(int installationId) const override;
    int ItemType(int itemId) const override;
    int AmountHeld(int itemId) const override;
    LevelFacts CurrentLevel() const override;
};

}  // namespace bellhop
