#pragma once

#include "engine/net/HttpMessage.h"

namespace bellhop {

/// Carries requests to a server and brings back the answers.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Starts a request. `reply` is called exactly once, from a later Update.
    virtual void Send(HttpRequest request, HttpReply reply) = 0;

    /// Moves the requests on without waiting, and reports those that have ended.
    virtual void Update() = 0;

    /// Waits until every request has been answered or has timed out, and reports none of them.
    virtual void Drain() = 0;
};

}  // namespace bellhop
