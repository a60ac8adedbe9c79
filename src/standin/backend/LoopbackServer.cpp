#include "standin/backend/LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "standin/backend/RequestHead.h"

namespace bellhop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMethodNotAllowedStatus = 405;
constexpr int kServerErrorStatus = 500;
constexpr int kUnavailableStatus = 503;

/// How long the server waits at most before it looks again at its deadlines and at whether it is to stop.
constexpr std::int32_t kLookMilliseconds = 100;

/// Makes the system drop what it holds for the socket, unsent answers included, once the socket is closed.
void ResetOnClose(int fd) {
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

/// Whether the client has not yet taken all that was sent to it.
bool HoldsAnswer(int fd) {
    int unacknowledged = 0;
    return ioctl(fd, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0;
}

/// Adds one header of the request, as the library read it, to a list of them.
MHD_Result CollectHeader(void* headers, MHD_ValueKind /*kind*/, const char* name, std::size_t nameBytes,
                         const char* value, std::size_t valueBytes) {
    static_cast<std::vector<RequestHead::Header>*>(headers)->push_back(
        {ToLower({name, nameBytes}), value == nullptr ? std::string() : std::string(value, valueBytes)});
    return MHD_YES;
}

/// Hands the answer to the library, which sends it once the request has been read.
MHD_Result Queue(MHD_Connection* connection, const HttpResponse& answer, bool close) {
    // The library copies the body, so it never writes through the pointer.
    MHD_Response* response = MHD_create_response_from_buffer(answer.body.size(), const_cast<char*>(answer.body.data()),
                                                             MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) {
        return MHD_NO;
    }
    for (const auto& [name, value] : answer.headers) {
        if (name != "content-length" && name != "connection") {
            MHD_add_response_header(response, name.c_str(), value.c_str());
        }
    }
    if (close) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    }
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
    MHD_destroy_response(response);
    return queued;
}

/// Refused requests close their connection once the answer has gone, so that nothing of the rest is read.
MHD_Result Refuse(MHD_Connection* connection, const RequestRefusal& refusal) {
    HttpResponse answer{.status = refusal.status, .body = refusal.reason, .headers = {{"content-type", "text/plain"}}};
    if (refusal.status == kMethodNotAllowedStatus) {
        answer.headers["allow"] = "GET, POST";
    }
    return Queue(connection, answer, true);
}

/// The library's own messages, mostly of clients that break off or send what it refuses.
void LogFromLibrary(void* /*unused*/, const char* format, va_list arguments) {
    std::array<char, 512> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    Log::Info(fmt::format("The server: {}", Trim(text.data())));
}

}  // namespace

struct LoopbackServer::State {
    /// One request from the moment its target is read until it is answered.
    struct Exchange {
        std::string target;
        HttpMethod method = HttpMethod::Get;
        /// Whether its head has been read and checked.
        bool begun = false;
        std::string body;
        /// What it holds of the bodies' share: the length that its head declares.
        std::size_t share = 0;
    };

    /// One client's connection.
    struct Client {
        int fd = -1;
        Clock::time_point deadline;
        bool late = false;
        std::optional<Exchange> exchange;
    };

    ServerLimits limits;
    Handler handler;
    MHD_Daemon* daemon = nullptr;
    std::map<MHD_Connection*, Client> clients;
    std::size_t heldBodyBytes = 0;
    /// Sockets that the library has closed while their clients had not taken all of the answer, with their deadlines.
    /// They are kept until the clients have, so that the system never holds an answer past its time.
    std::vector<std::pair<int, Clock::time_point>> closing;

    /// The deadline of a phase that starts now.
    Clock::time_point Later() const {
        return Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.timeout));
    }

    Client* Find(MHD_Connection* connection) {
        const auto found = clients.find(connection);
        return found == clients.end() ? nullptr : &found->second;
    }

    /// Forgets the client's request, and gives back its part of the bodies' share.
    void EndExchange(Client& client) {
        if (client.exchange) {
            heldBodyBytes -= client.exchange->share;
            client.exchange.reset();
        }
    }

    /// Whether a request whose head has been read is not yet answered.
    bool Busy() const {
        return std::any_of(clients.begin(), clients.end(),
                           [](const auto& entry) { return entry.second.exchange && entry.second.exchange->begun; });
    }

    /// Resets each connection past its deadline: the system drops what it holds for it, and the library, which finds
    /// it closed, forgets it.
    void ResetLate() {
        const Clock::time_point now = Clock::now();
        for (auto& [connection, client] : clients) {
            if (!client.late && now >= client.deadline) {
                client.late = true;
                ResetOnClose(client.fd);
                shutdown(client.fd, SHUT_RDWR);
            }
        }
        std::erase_if(closing, [now](const auto& socket) {
            const bool taken = !HoldsAnswer(socket.first);
            if (!taken && now < socket.second) {
                return false;
            }
            if (!taken) {
                ResetOnClose(socket.first);
            }
            close(socket.first);
            return true;
        });
    }

    /// Keeps the socket of a connection that the library closes while its client has not taken all of the answer.
    void KeepClosing(const Client& client) {
        if (client.late || !HoldsAnswer(client.fd)) {
            return;
        }
        const int kept = fcntl(client.fd, F_DUPFD_CLOEXEC, 0);
        if (kept >= 0) {
            closing.emplace_back(kept, client.deadline);
        } else {
            ResetOnClose(client.fd);
        }
    }

    MHD_Result Begin(Client& client, Exchange& exchange, MHD_Connection* connection, const char* method,
                     const char* version) {
        exchange.begun = true;
        client.deadline = Later();
        RequestHead head{.method = method, .target = exchange.target, .version = version};
        MHD_get_connection_values_n(connection, MHD_HEADER_KIND, CollectHeader, &head.headers);
        auto checked = CheckHead(head, limits.bodyBytes);
        const auto* accepted = std::get_if<AcceptedHead>(&checked);
        if (accepted != nullptr && heldBodyBytes + accepted->bodyBytes > limits.heldBodyBytes) {
            checked = RequestRefusal{kUnavailableStatus, "the server is reading too many bodies"};
            accepted = nullptr;
        }
        if (accepted == nullptr) {
            const auto& refusal = std::get<RequestRefusal>(checked);
            Log::Warning(fmt::format("A request is refused: {}", refusal.reason));
            return Refuse(connection, refusal);
        }
        exchange.method = accepted->method;
        exchange.share = accepted->bodyBytes;
        heldBodyBytes += exchange.share;
        exchange.body.reserve(exchange.share);
        return MHD_YES;
    }

    MHD_Result Answer(Exchange& exchange, MHD_Connection* connection) {
        const HttpRequest request{.method = exchange.method, .url = exchange.target, .body = std::move(exchange.body)};
        HttpResponse answer;
        try {
            answer = handler(request);
        } catch (const std::exception& error) {
            Log::Error(error.what());
            answer = {.status = kServerErrorStatus, .body = "the server has failed"};
        }
        return Queue(connection, answer, false);
    }

    static void Connected(void* self, MHD_Connection* connection, void** /*context*/,
                          MHD_ConnectionNotificationCode event) {
        State& state = *static_cast<State*>(self);
        if (event == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            state.clients[connection] = {.fd = info == nullptr ? -1 : info->connect_fd, .deadline = state.Later()};
        } else if (Client* client = state.Find(connection)) {
            state.EndExchange(*client);
            state.KeepClosing(*client);
            state.clients.erase(connection);
        }
    }

    /// The library reads the target before anything else of a request, and hands it over as it came.
    static void* Began(void* self, const char* target, MHD_Connection* connection) {
        State& state = *static_cast<State*>(self);
        Client* client = state.Find(connection);
        if (client == nullptr) {
            return nullptr;
        }
        state.EndExchange(*client);
        client->exchange.emplace(Exchange{.target = target});
        return &*client->exchange;
    }

    static MHD_Result Serve(void* self, MHD_Connection* connection, const char* /*path*/, const char* method,
                            const char* version, const char* upload, std::size_t* uploadBytes, void** context) {
        State& state = *static_cast<State*>(self);
        Client* client = state.Find(connection);
        auto* exchange = static_cast<Exchange*>(*context);
        if (client == nullptr || exchange == nullptr) {
            return MHD_NO;
        }
        if (!exchange->begun) {
            return state.Begin(*client, *exchange, connection, method, version);
        }
        if (*uploadBytes > 0) {
            // The library hands over no more than the length that the head declares, and nothing once it is refused.
            exchange->body.append(upload, *uploadBytes);
            *uploadBytes = 0;
            return MHD_YES;
        }
        return state.Answer(*exchange, connection);
    }

    static void Completed(void* self, MHD_Connection* connection, void** /*context*/,
                          MHD_RequestTerminationCode termination) {
        State& state = *static_cast<State*>(self);
        if (Client* client = state.Find(connection)) {
            state.EndExchange(*client);
            if (termination == MHD_REQUEST_TERMINATED_COMPLETED_OK) {
                client->deadline = state.Later();
            }
        }
    }
};

LoopbackServer::LoopbackServer(ServerLimits limits, Handler handler)
    : state_(std::make_unique<State>(State{.limits = limits, .handler = std::move(handler)})) {}

LoopbackServer::~LoopbackServer() {
    if (state_->daemon != nullptr) {
        MHD_stop_daemon(state_->daemon);
    }
    // What is still on its way goes out as the system closes them.
    for (const auto& socket : state_->closing) {
        close(socket.first);
    }
}

int LoopbackServer::Listen(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const ServerLimits& limits = state_->limits;
    // The library's own time-out, which counts only silence, comes after every deadline of ours.
    const auto silence = static_cast<unsigned>(std::ceil(limits.timeout)) + 1;
    State* state = state_.get();
    // The logger comes first, so that the library says nothing before it is set. The handler dates its answers.
    state->daemon = MHD_start_daemon(
        MHD_USE_EPOLL | MHD_USE_ERROR_LOG | MHD_USE_SUPPRESS_DATE_NO_CLOCK, static_cast<std::uint16_t>(port), nullptr,
        nullptr, &State::Serve, state, MHD_OPTION_EXTERNAL_LOGGER, &LogFromLibrary, nullptr,
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the library takes any kind of address.
        MHD_OPTION_SOCK_ADDR, reinterpret_cast<const sockaddr*>(&address), MHD_OPTION_LISTENING_ADDRESS_REUSE,
        static_cast<unsigned>(1), MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(limits.connections),
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.connectionBytes, MHD_OPTION_CONNECTION_TIMEOUT, silence,
        MHD_OPTION_NOTIFY_CONNECTION, &State::Connected, state, MHD_OPTION_NOTIFY_COMPLETED, &State::Completed, state,
        MHD_OPTION_URI_LOG_CALLBACK, &State::Began, state, MHD_OPTION_END);
    if (state->daemon == nullptr) {
        return -1;
    }
    const MHD_DaemonInfo* info = MHD_get_daemon_info(state->daemon, MHD_DAEMON_INFO_BIND_PORT);
    return info == nullptr ? -1 : info->port;
}

bool LoopbackServer::Run(const std::function<bool()>& stopping) {
    State& state = *state_;
    while (!stopping()) {
        if (MHD_run_wait(state.daemon, kLookMilliseconds) != MHD_YES) {
            Log::Error("The server cannot wait for its clients");
            return false;
        }
        state.ResetLate();
    }
    const MHD_socket listener = MHD_quiesce_daemon(state.daemon);
    if (listener != MHD_INVALID_SOCKET) {
        close(listener);
    }
    // Every request has its deadline, so this ends; connections that wait for none close with the library.
    while (state.Busy() && MHD_run_wait(state.daemon, kLookMilliseconds) == MHD_YES) {
        state.ResetLate();
    }
    return true;
}

}  // namespace bellhop
