#pragma once

#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "platform/analytics/StatsValue.h"

namespace bellhop {

/// What the game needs of an analytics service. The service queues and sends on its own and never fails visibly.
class AnalyticsSdk : public Service<AnalyticsSdk> {
public:
    virtual ~AnalyticsSdk() = default;

    /// Starts the service, with its automatic events, in the device's time zone.
    virtual void Start(const std::string& appId, const std::string& receiverUrl) = 0;
    virtual void Login(const std::string& accountId) = 0;

    virtual void Track(std::string_view event, const StatsProperties& properties) = 0;

    /// An event that counts once for a device, however often it is sent.
    virtual void TrackFirst(std::string_view event, const StatsProperties& properties) = 0;

    /// Starts a stopwatch; the next Track of this event carries its reading.
    virtual void TimeEvent(std::string_view event) = 0;

    virtual void UserSet(const StatsProperties& properties) = 0;
    virtual void UserSetOnce(const StatsProperties& properties) = 0;
    virtual void UserAdd(const StatsProperties& properties) = 0;

    /// Replaces the properties that are added to every event.
    virtual void SetSuperProperties(const StatsProperties& properties) = 0;
};

}  // namespace bellhop
