#pragma once

#include <memory>
#include <utility>

#include "engine/core/Service.h"
#include "engine/net/HttpTransport.h"

namespace bellhop {

/// The HTTP client. It never blocks a frame: answers arrive on the main thread, from a later frame's Update.
class Http : public Service<Http> {
public:
    /// Talks to the network until it is given another transport.
    Http();
    explicit Http(std::unique_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}

    /// Requests that are under way on the old transport are dropped.
    static void SetTransport(std::unique_ptr<HttpTransport> transport) { Get().transport_ = std::move(transport); }

    static void Send(HttpRequest request, HttpReply reply = {}) {
        Get().transport_->Send(std::move(request), std::move(reply));
    }

    static void Update() { Get().transport_->Update(); }

    /// Gives the requests under way their time-out to finish, as the game closes.
    static void Drain() { Get().transport_->Drain(); }

private:
    std::unique_ptr<HttpTransport> transport_;
};

}  // namespace bellhop
