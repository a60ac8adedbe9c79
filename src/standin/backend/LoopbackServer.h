#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/net/HttpMessage.h"

namespace bellhop {

/// What keeps clients from holding the server's memory or keeping other clients waiting.
struct ServerLimits {
    /// Seconds that a connection may wait for a request's head, and then take to send the rest and read the answer.
    double timeout = 5;
    /// Connections held at once. Past them, and past the files that the process may open, new ones wait to be taken.
    std::size_t connections = 256;
    /// What the library may hold of one connection: the request's head and what it reads ahead.
    std::size_t connectionBytes = 64 * 1024;
    std::size_t bodyBytes = 1024 * 1024;
    /// The bodies of all requests that are being read, together. A request whose body would pass it is refused.
    std::size_t heldBodyBytes = 16 * 1024 * 1024;
};

/// Serves a handler over HTTP/1.1 on this machine's loopback address, with the system's HTTP server library. The
/// library parses each request and bounds each connection; this adds what it leaves open: a deadline for each
/// request however slowly its bytes come, after which the connection is reset and nothing of it stays with the system;
/// one share of memory for the bodies of all connections; and a head strict enough that no server in front of this
/// one could read a request in it that this one does not.
class LoopbackServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    LoopbackServer(ServerLimits limits, Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Listens on the loopback address; port 0 takes any that is free. Returns the port, or -1 when it cannot.
    int Listen(int port);

    /// Serves until `stopping` answers true, then takes no new connection and returns once the requests under way
    /// have been answered or their time is up. Returns false where the library fails before.
    bool Run(const std::function<bool()>& stopping);

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace bellhop
