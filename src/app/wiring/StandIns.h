#pragma once

#include <filesystem>
#include <optional>

#include "framework/core/Singleton.h"
#include "standin/analytics/AnalyticsLog.h"
#include "standin/host/StandInHost.h"
#include "standin/host/StandInPublisher.h"

namespace bellhop {

class LocalTransport;

/// Owns what takes the place of a phone and its servers for the length of a run.
class StandIns : public Singleton<StandIns> {
public:
    // Their files in the profile.
    static constexpr const char* kHostFile = "host.db";
    static constexpr const char* kBackendFile = "backend.db";
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";

    /// With an empty profile they keep nothing. Throws StorageError.
    void Start(const std::filesystem::path& profile);

    /// Has requests without an address answered in process, from the store in that profile.
    static LocalTransport& UseBackendOf(const std::filesystem::path& profile);

    /// Throws std::logic_error before Start.
    StandInHost& Host();
    /// The transport that Start gave to Http, which owns it; null before Start.
    LocalTransport* Backend() { return backend_; }

private:
    std::optional<StandInHost> host_;
    std::optional<StandInPublisher> publisher_;
    std::optional<AnalyticsLog> analytics_;
    LocalTransport* backend_ = nullptr;
};

}  // namespace bellhop
