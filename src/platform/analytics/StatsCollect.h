#pragma once

#include <string>
#include <string_view>

#include "platform/analytics/StatsValue.h"

namespace bellhop {

/// The adapter over the analytics service. Until that has started, reports are dropped.
class StatsCollect {
public:
    void Init();
    bool Started() const { return init_; }

    void Login(const std::string& accountId);
    void Logout();

    void CustomEvent(std::string_view name, const StatsProperties& properties);
    void SetUserProperties(const StatsProperties& properties);
    void SetOnceUserProperties(const StatsProperties& properties);
    void AddUserProperties(const StatsProperties& properties);

    void InitSuperProperties();

    /// Reads that one super property afresh and registers the whole set again.
    void UpdateSuperProperties(std::string_view name);
    void InitEquipmentInfo();
    void UpdateEquipmentInfo(int installationId, int level);

    void TimeEvent(std::string_view name);

    /// Sends an event that TimeEvent began; the service adds the time that has passed.
    void TrackTimeEvent(std::string_view name);

private:
    void ReadSuperProperty(std::string_view name);
    void RegisterSuperProperties();

    StatsProperties superProperties_;
    /// The super property "equipment_info".
    StatsValue::Records equipment_;
    bool init_ = false;
};

}  // namespace bellhop
