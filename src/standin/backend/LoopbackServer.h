#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/net/HttpMessage.h"
#include "standin/backend/RequestReader.h"

namespace bellhop {

/// What keeps one client from holding the server's memory or keeping other clients waiting.
struct ServerLimits {
    RequestLimits request;
    /// Seconds that a connection may stay idle, take to send a request, or take to read its answer.
    double timeout = 5;
    /// Connections held at once. A new one closes the one that is nearest its time-out.
    std::size_t connections = 256;
};

/// A small HTTP/1.1 server on this machine's loopback address. One thread serves every connection from a poll loop,
/// so a slow client holds nobody up, and each connection is bounded in what it sends and in how long it takes. A
/// refused request's connection is closed, so that no unread rest of it is taken for another request.
class LoopbackServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    LoopbackServer(ServerLimits limits, Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Listens on the loopback address; port 0 takes any that is free. Returns the port, or -1 when it cannot.
    int Listen(int port);

    /// Serves until the process ends; returns only when the system's poll fails.
    void Run();

private:
    using Clock = std::chrono::steady_clock;
    struct Connection;

    void Accept(Clock::time_point now);
    void Serve(Connection& connection, short events, Clock::time_point now);
    void Read(Connection& connection, Clock::time_point now);
    void Write(Connection& connection, Clock::time_point now);
    void Answer(Connection& connection, Clock::time_point now);
    void Queue(Connection& connection, const HttpResponse& response, bool close, Clock::time_point now);
    Clock::time_point Later(Clock::time_point now) const;

    ServerLimits limits_;
    Handler handler_;
    int listener_ = -1;
    std::vector<std::unique_ptr<Connection>> connections_;
};

}  // namespace bellhop
