#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/net/Http.h"

namespace bellhop {

/// A transport that records what is sent and gives every request the same answer in the next frame.
class FakeServer : public HttpTransport {
public:
    /// Takes the place of the running client's transport, which owns it from then on.
    static FakeServer& Install() {
        auto server = std::make_unique<FakeServer>();
        FakeServer& installed = *server;
        Http::SetTransport(std::move(server));
        return installed;
    }

    void Send(HttpRequest request, HttpReply reply) override {
        requests.push_back(std::move(request));
        waiting_.push_back(std::move(reply));
    }

    void Update() override {
        for (const HttpReply& reply : std::exchange(waiting_, {})) {
            reply(answer);
        }
    }

    void Drain() override { waiting_.clear(); }

    std::vector<HttpRequest> requests;
    HttpResponse answer{.status = 200};

private:
    std::vector<HttpReply> waiting_;
};

}  // namespace bellhop
