#include "app/GameOptions.h"
#include "app/wiring/GameCloudSource.h"
#include "app/wiring/GameStatsSource.h"
#include "app/wiring/StandIns.h"
#include "app/wiring/Wiring.h"
#include "framework/core/GamePlay.h"
#include "framework/save/PlayerBaseData.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/sdk/SDKMgr.h"

namespace bellhop {
namespace {

/// Keeps the two sources running for as long as the game does.
struct PlatformSources : Singleton<PlatformSources> {
    GameCloudSource cloud;
    GameStatsSource stats;
};

// Sends one event whose only property is the changed one.
void ReportProfileChange(std::string_view event, std::string_view property, const std::string& value) {
    DataCollectMgr::Instance().CollectStats(event, {{std::string(property), value}});
}

}  // namespace

void WirePlatform(const GameOptions& options) {
    StandIns::Instance().Start(options.engine.profile);
    // The result is dropped because the call is there to bring the sources into being.
    PlatformSources::Instance();
    PlayerBaseData::Instance().report = {kUnowned, ReportProfileChange};

    GamePlay& game = *GamePlay::Instance();
    SDKMgr* sdk = &SDKMgr::Instance();
    game.onBackKey.Add({sdk, &SDKMgr::SDKExit});
    game.onFocus.Add({sdk, &SDKMgr::OnApplicationFocus});
    game.onPause.Add({sdk, &SDKMgr::OnApplicationPause});
    game.onQuit.Add({&DataCollectMgr::Instance(), &DataCollectMgr::OnLogout});
}

}  // namespace bellhop
