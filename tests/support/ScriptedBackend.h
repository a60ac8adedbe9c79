#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/wiring/StandIns.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "framework/core/GameStartConfigs.h"
#include "standin/backend/Backend.h"

namespace bellhop {

/// The stand-in backend of a profile in place of the running game's transport, with answers of the test's own to the
/// requests that it picks. It lasts until the game is launched again.
class ScriptedBackend : public HttpTransport {
public:
    /// An answer in place of the backend's, or nothing to let the backend answer.
    using Answer = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    static void Install(const std::filesystem::path& profile, Answer answer) {
        const GameStartConfigs& settings = GameStartConfigs::Instance();
        Http::SetTransport(std::make_unique<ScriptedBackend>(
            profile / StandIns::kBackendFile, Backend::Keys{settings.cipherKey, settings.appId, settings.appSecret},
            std::move(answer)));
    }

    ScriptedBackend(const std::filesystem::path& file, Backend::Keys keys, Answer answer)
        : backend_(file, std::move(keys)), answer_(std::move(answer)) {}

    void Send(HttpRequest request, HttpReply reply) override {
        waiting_.emplace_back(std::move(request), std::move(reply));
    }

    void Update() override {
        for (const auto& [request, reply] : std::exchange(waiting_, {})) {
            reply(Respond(request));
        }
    }

    /// As the game closes, the requests under way still reach the backend.
    void Drain() override {
        for (const auto& waiting : std::exchange(waiting_, {})) {
            Respond(waiting.first);
        }
    }

private:
    HttpResponse Respond(const HttpRequest& request) {
        std::optional<HttpResponse> scripted = answer_(request);
        return scripted ? *std::move(scripted) : backend_.Handle(request, Time::UnixNow());
    }

    Backend backend_;
    Answer answer_;
    std::vector<std::pair<HttpRequest, HttpReply>> waiting_;
};

}  // namespace bellhop
