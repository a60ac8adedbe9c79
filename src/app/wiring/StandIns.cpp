/*
 * Sets up the in-process host, its publisher and screen, the analytics log and the request
 * transport around one profile folder. Start makes the host first because the publisher and the
 * screen are both built on a reference to it.
 */
#include "app/wiring/StandIns.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "framework/core/GameStartConfigs.h"
#include "standin/backend/LocalTransport.h"
#include "standin/host/HostScreen.h"

namespace bellhop {
namespace {

/// In front of every canvas of the game.
constexpr int kHostCanvasOrder = 1000;

}  // namespace

void StandIns::Start(const std::filesystem::path& profile) {
    // An empty profile must stay an empty path: joined with "host.db" it would name a file in the
    // working directory.
    const auto inProfile = [&profile](const char* file) { return profile.empty() ? profile : profile / file; };

    host_.emplace(inProfile(kHostFile), Preferences::DeviceId());
    host_->quit = {this, &Application::Quit};
    publisher_.emplace(*host_);
    Node& screen = Scene::Get().Root().AddChild("Host");
    screen.Add<Canvas>().order = kHostCanvasOrder;
    screen.Add<HostScreen>(*host_);

    if (!profile.empty()) {
        analytics_.emplace(inProfile(kAnalyticsFile));
    }

    backend_ = &UseBackendOf(profile);
}

// Checks first, since dereferencing an empty optional is undefined.
StandInHost& StandIns::Host() {
    if (!host_) {
        throw std::logic_error("the stand-ins have not been started");
    }
    return *host_;
}

LocalTransport& StandIns::UseBackendOf(const std::filesystem::path& profile) {
    const GameStartConfigs& settings = GameStartConfigs::Instance();
    auto transport = std::make_unique<LocalTransport>(
        profile.empty() ? profile : profile / kBackendFile,
        Backend::Keys{settings.cipherKey, settings.appId, settings.appSecret}, std::make_unique<CurlTransport>());
    // Taken before the move, which leaves `transport` null. The object itself does not move, so
    // the reference lasts as long as Http keeps the transport.
    LocalTransport& local = *transport;
    Http::SetTransport(std::move(transport));
    return local;
}

}  // namespace bellhop
