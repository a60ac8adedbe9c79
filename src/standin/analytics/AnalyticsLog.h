#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/analytics/AnalyticsSdk.h"

namespace bellhop {

/// The stand-in for the analytics service: one JSON line a report, in a file. Nothing leaves the machine.
class AnalyticsLog : public AnalyticsSdk {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    /// A file that has reached `maxBytes` replaces "<file>.old", so at most twice that is ever kept.
    explicit AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);

    void Start(const std::string& appId, const std::string& receiverUrl) override;
    void Login(const std::string& accountId) override;
    void Track(std::string_view event, const StatsProperties& properties) override;
    void TrackFirst(std::string_view event, const StatsProperties& properties) override;
    void TimeEvent(std::string_view event) override;
    void UserSet(const StatsProperties& properties) override;
    void UserSetOnce(const StatsProperties& properties) override;
    void UserAdd(const StatsProperties& properties) override;
    void SetSuperProperties(const StatsProperties& properties) override;

private:
    void WriteEvent(std::string_view type, std::string_view event, StatsProperties properties);
    void Write(std::string_view type, std::string_view event, const StatsProperties& properties);
    void MakeRoom(std::size_t bytes);

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t bytes_ = 0;
    std::ofstream stream_;
    bool started_ = false;
    std::string accountId_;
    StatsProperties superProperties_;
    /// When each timed event began, in seconds since launch.
    std::map<std::string, double> stopwatches_;
};

}  // namespace bellhop
