#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "platform/analytics/DataCollectKey.h"
#include "platform/analytics/MiniGameCollect.h"
#include "platform/analytics/StatsCollect.h"
#include "platform/analytics/StatsValue.h"
#include "platform/analytics/VurroCollect.h"

namespace bellhop {

struct LevelFacts;

/// The one way to report analytics. A report never fails visibly, and one made before InitStats is dropped; the
/// platform's reports of levels and videos go out all the same.
class DataCollectMgr : public Singleton<DataCollectMgr> {
public:
    void InitStats();

    /// Sets every super property, at the start of play.
    void InitStatsProperty();

    /// Refreshes one SuperProperty from its source.
    void UpdateSuperProperties(std::string_view name);
    void OnLogout();

    /// Sends an event of DataCollectKey. "login" runs the analytics login for the player's role id.
    void CollectStats(std::string_view eventName, const StatsProperties& properties = {});

    /// Call these after the change, as they also report how much the player now holds.
    void CollectResourceGet(const std::vector<int>& itemIds, const std::vector<int>& nums, std::string_view reason,
                            std::string_view detail);
    void CollectResourceGet(int itemId, int num, std::string_view reason, std::string_view detail);
    void CollectResourceCost(const std::vector<int>& itemIds, const std::vector<int>& nums, std::string_view reason,
                             std::string_view detail);
    void CollectResourceCost(int itemId, int num, std::string_view reason, std::string_view detail);

    void SetUserProperties(const StatsProperties& properties);
    void SetOnceUserProperties(const StatsProperties& properties);
    void AddUserProperties(const StatsProperties& properties);

    /// Reads the running level's counters, so call it before they are cleared.
    void CollectLevelData(LevelReport status, int seconds);

    /// Takes a WinStatus.
    void CollectWin(std::string_view status, std::string_view windowName);

    /// Takes an AdStatus.
    void CollectWatchAd(std::string_view placement, std::string_view status);

    /// An installation has reached a new level.
    void CollectSheBeiLv(int installationId, int level);
    void CollectPayData(int storeId, PayReport status, std::string_view orderId);

    /// An internal fault. It is logged in the test environments and sent nowhere.
    void CollectErrData(std::string_view eventKey, std::string_view text);

    /// Every report is dropped while this is false.
    bool isAPP = true;

private:
    bool Reporting() const { return isAPP && statsCollect_.Started(); }
    void CollectResources(std::string_view eventName, const std::vector<int>& itemIds, const std::vector<int>& nums,
                          std::string_view reason, std::string_view detail);
    void CollectLevelEnd(const LevelFacts& level, LevelReport status, int milliseconds);

    MiniGameCollect miniGameCollect_;
    StatsCollect statsCollect_;
    VurroCollect vurroCollect_;
};

}  // namespace bellhop
