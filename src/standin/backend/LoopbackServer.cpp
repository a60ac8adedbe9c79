#include "standin/backend/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace bellhop {
namespace {

/// How long a closed connection still takes what its client sends, so that the client reads the answer before the
/// connection is reset.
constexpr std::chrono::seconds kLinger{1};
constexpr std::size_t kReadChunk = 16 * 1024;
constexpr int kServerError = 500;

std::string_view ReasonPhrase(int status) {
    static constexpr std::array<std::pair<int, std::string_view>, 10> kPhrases{{
        {200, "OK"},
        {400, "Bad Request"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {413, "Content Too Large"},
        {414, "URI Too Long"},
        {431, "Request Header Fields Too Large"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {505, "HTTP Version Not Supported"},
    }};
    const auto* const found =
        std::find_if(kPhrases.begin(), kPhrases.end(), [status](const auto& phrase) { return phrase.first == status; });
    return found == kPhrases.end() ? "Status" : found->second;
}

std::string ResponseText(const HttpResponse& response, bool close) {
    std::string text = fmt::format("HTTP/1.1 {} {}\r\n", response.status, ReasonPhrase(response.status));
    for (const auto& [name, value] : response.headers) {
        if (name != "content-length" && name != "connection") {
            text += fmt::format("{}: {}\r\n", name, value);
        }
    }
    text += fmt::format("content-length: {}\r\n{}\r\n", response.body.size(), close ? "connection: close\r\n" : "");
    return text + response.body;
}

bool WouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

/// One client's connection and where its exchange stands.
struct LoopbackServer::Connection {
    enum class Phase {
        Open,
        /// Closes once the answer has been sent.
        Closing,
        /// The answer is sent; what still arrives is dropped unread until the client closes or the linger ends.
        Lingering,
        Closed,
    };

    Connection(int socket, const RequestLimits& limits, Clock::time_point due)
        : fd(socket), reader(limits), deadline(due) {}
    ~Connection() { close(fd); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    short Wanted() const {
        switch (phase) {
            case Phase::Open:
                return output.empty() ? (reader.Ready() ? 0 : POLLIN) : POLLOUT;
            case Phase::Closing:
                return POLLOUT;
            case Phase::Lingering:
                return POLLIN;
            case Phase::Closed:
                break;
        }
        return 0;
    }

    int fd;
    RequestReader reader;
    std::string output;
    std::size_t sent = 0;
    Clock::time_point deadline;
    Phase phase = Phase::Open;
    /// The output is "100 Continue", after which the request keeps the time that it had.
    bool interim = false;
};

LoopbackServer::LoopbackServer(ServerLimits limits, Handler handler) : limits_(limits), handler_(std::move(handler)) {}

LoopbackServer::~LoopbackServer() {
    connections_.clear();
    if (listener_ >= 0) {
        close(listener_);
    }
}

int LoopbackServer::Listen(int port) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): the socket calls take any kind of address.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
        listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return -1;
    }
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    return ntohs(address.sin_port);
}

void LoopbackServer::Run() {
    std::vector<pollfd> polled;
    for (;;) {
        Clock::time_point now = Clock::now();
        Clock::time_point wake = now + std::chrono::seconds(1);
        polled.assign(1, {.fd = listener_, .events = POLLIN, .revents = 0});
        for (const auto& connection : connections_) {
            polled.push_back({.fd = connection->fd, .events = connection->Wanted(), .revents = 0});
            wake = std::min(wake, connection->deadline);
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(wake - now, Clock::duration::zero()));
        if (poll(polled.data(), polled.size(), static_cast<int>(wait.count())) < 0 && errno != EINTR) {
            Log::Error(fmt::format("The server cannot wait for its clients: {}", std::strerror(errno)));
            return;
        }
        now = Clock::now();
        for (std::size_t i = 0; i < connections_.size(); ++i) {
            Connection& connection = *connections_[i];
            if (now >= connection.deadline) {
                connection.phase = Connection::Phase::Closed;
            } else if (polled[i + 1].revents != 0) {
                Serve(connection, polled[i + 1].revents, now);
            }
        }
        std::erase_if(connections_,
                      [](const auto& connection) { return connection->phase == Connection::Phase::Closed; });
        if ((polled.front().revents & POLLIN) != 0) {
            Accept(now);
        }
    }
}

void LoopbackServer::Accept(Clock::time_point now) {
    for (;;) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;
        }
        if (connections_.size() >= limits_.connections) {
            const auto nearest =
                std::min_element(connections_.begin(), connections_.end(),
                                 [](const auto& a, const auto& b) { return a->deadline < b->deadline; });
            connections_.erase(nearest);
        }
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        connections_.push_back(std::make_unique<Connection>(fd, limits_.request, Later(now)));
    }
}

void LoopbackServer::Serve(Connection& connection, short events, Clock::time_point now) {
    const short wanted = connection.Wanted();
    if ((events & POLLOUT) != 0 && (wanted & POLLOUT) != 0) {
        Write(connection, now);
    } else if ((events & (POLLIN | POLLHUP | POLLERR)) != 0 && (wanted & POLLIN) != 0) {
        Read(connection, now);
    } else if ((events & POLLERR) != 0) {
        connection.phase = Connection::Phase::Closed;
    }
}

void LoopbackServer::Read(Connection& connection, Clock::time_point now) {
    std::array<char, kReadChunk> chunk{};
    const ssize_t size = recv(connection.fd, chunk.data(), chunk.size(), 0);
    if (size < 0 && WouldBlock()) {
        return;
    }
    if (size <= 0) {
        connection.phase = Connection::Phase::Closed;
        return;
    }
    if (connection.phase == Connection::Phase::Lingering) {
        return;
    }
    // A request has the time-out from its first byte on, however slowly the rest comes.
    if (connection.reader.Empty()) {
        connection.deadline = Later(now);
    }
    connection.reader.Add({chunk.data(), static_cast<std::size_t>(size)});
    Answer(connection, now);
}

void LoopbackServer::Write(Connection& connection, Clock::time_point now) {
    const std::string_view rest = std::string_view(connection.output).substr(connection.sent);
    const ssize_t size = send(connection.fd, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (size < 0 && WouldBlock()) {
        return;
    }
    if (size < 0) {
        connection.phase = Connection::Phase::Closed;
        return;
    }
    connection.sent += static_cast<std::size_t>(size);
    if (connection.sent < connection.output.size()) {
        return;
    }
    connection.output.clear();
    connection.sent = 0;
    if (connection.phase == Connection::Phase::Closing) {
        shutdown(connection.fd, SHUT_WR);
        connection.phase = Connection::Phase::Lingering;
        connection.deadline = std::min(Later(now), now + kLinger);
        return;
    }
    if (!std::exchange(connection.interim, false)) {
        connection.deadline = Later(now);
    }
    Answer(connection, now);
}

void LoopbackServer::Answer(Connection& connection, Clock::time_point now) {
    if (connection.phase != Connection::Phase::Open || !connection.output.empty()) {
        return;
    }
    RequestReader& reader = connection.reader;
    if (std::optional<HttpRequest> request = reader.Take()) {
        HttpResponse response;
        try {
            response = handler_(*request);
        } catch (const std::exception& error) {
            Log::Error(error.what());
            response = {.status = kServerError, .body = "the server has failed"};
        }
        Queue(connection, response, !reader.KeepAlive(), now);
    } else if (const auto& refusal = reader.Refusal()) {
        Queue(connection,
              {.status = refusal->status, .body = refusal->reason, .headers = {{"content-type", "text/plain"}}}, true,
              now);
    } else if (reader.TakeContinue()) {
        connection.output = "HTTP/1.1 100 Continue\r\n\r\n";
        connection.interim = true;
    }
}

void LoopbackServer::Queue(Connection& connection, const HttpResponse& response, bool close, Clock::time_point now) {
    connection.output = ResponseText(response, close);
    connection.phase = close ? Connection::Phase::Closing : Connection::Phase::Open;
    connection.deadline = Later(now);
}

LoopbackServer::Clock::time_point LoopbackServer::Later(Clock::time_point now) const {
    return now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits_.timeout));
}

}  // namespace bellhop
