#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "platform/analytics/StatsValue.h"

namespace bellhop {

/// The current level as the reports describe it.
struct LevelFacts {
    int chapter = 0;
    int levelId = 0;
    bool spur = false;
    /// The type numbers of the boosters in use.
    std::vector<int> boosters;
    std::string target;
    int targetProgress = 0;
    int conditions = 0;
    std::string failReason;
    int magicUses = 0;
    int voiceUses = 0;
    int revives = 0;
    int yellowGuests = 0;
    int redGuests = 0;
    int lostOrders = 0;
    int lostGuests = 0;
};

/// The state of play that reports quote. The app supplies it, because the models that hold it report themselves.
class StatsSource : public Service<StatsSource> {
public:
    virtual ~StatsSource() = default;

    /// The value of a SuperProperty now; nothing for any other name.
    virtual std::optional<StatsValue> SuperValue(std::string_view name) const = 0;

    /// The levels of the current hotel's upgradable installations, by their ids.
    virtual std::map<int, int> InstallationLevels() const = 0;

    /// The string id of an installation's name; 0 when there is no such installation.
    virtual int InstallationName(int installationId) const = 0;

    /// 0 when there is no such item.
    virtual int ItemType(int itemId) const = 0;
    virtual int AmountHeld(int itemId) const = 0;
    virtual LevelFacts CurrentLevel() const = 0;
};

}  // namespace bellhop
