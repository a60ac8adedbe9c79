#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/CurlTransport.h"
#include "engine/net/Form.h"
#include "framework/core/GameStartConfigs.h"
#include "platform/cloud/AESEncryption.h"
#include "platform/cloud/ApiPath.h"
#include "standin/backend/Backend.h"
#include "tests/support/BackendProcess.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

using std::chrono::milliseconds;
using WallClock = std::chrono::steady_clock;

constexpr std::size_t kMebibyte = 1024 * 1024;

/// A client that writes raw bytes, as a careless or hostile one would. No call waits longer than two seconds.
class RawConnection {
public:
    explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const timeval limit{.tv_sec = 2, .tv_usec = 0};
        setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket call takes any kind of address.
        EXPECT_EQ(connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawConnection() { close(fd_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// Whether all of it went; it stops where the server no longer takes it.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Sends `bytes` again and again until `total` have gone or the server no longer takes them.
    void Flood(std::string_view bytes, std::size_t total) {
        for (std::size_t sent = 0; sent < total && Send(bytes); sent += bytes.size()) {
        }
    }

    void EndSending() { shutdown(fd_, SHUT_WR); }

    /// What the server sends until it closes the connection; nothing when it is still open after `wait`.
    std::optional<std::string> ReadToClose(milliseconds wait = std::chrono::seconds(2)) {
        const timeval limit{.tv_sec = wait.count() / 1000, .tv_usec = wait.count() % 1000 * 1000};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::string text;
        char chunk[4096];
        for (;;) {
            const ssize_t size = recv(fd_, chunk, sizeof chunk, 0);
            if (size > 0) {
                text.append(chunk, static_cast<std::size_t>(size));
            } else if (size == 0 || errno == ECONNRESET) {
                return text;
            } else {
                return std::nullopt;
            }
        }
    }

private:
    int fd_;
};

std::string PostHead(const char* path, std::size_t bodyBytes) {
    return std::string("POST ") + path +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded" +
           "\r\nContent-Length: " + std::to_string(bodyBytes) + "\r\n\r\n";
}

std::string PostRequest(const char* path, const Form& form) {
    const std::string body = EncodeForm(form);
    return PostHead(path, body.size()) + body;
}

/// Sends one request with the game's own client and waits for its answer, while `meanwhile` runs every few
/// milliseconds.
HttpResponse Fetch(
    HttpRequest request, const std::function<void()>& meanwhile = [] {}) {
    CurlTransport transport;
    std::optional<HttpResponse> answer;
    transport.Send(std::move(request), {kUnowned, [&](const HttpResponse& response) { answer = response; }});
    for (transport.Update(); !answer; transport.Update()) {
        meanwhile();
        std::this_thread::sleep_for(milliseconds(2));
    }
    return *answer;
}

TEST(LoopbackServerTest, HoldsItsMemoryWhateverARequestSends) {
    const BackendProcess server;
    const std::string bytes(64 * 1024, 'x');
    std::string headerLines;
    while (headerLines.size() < bytes.size()) {
        headerLines += "a: b\r\n";
    }
    const struct {
        const char* what;
        std::string head;
        const std::string& rest;
    } cases[] = {
        {"a request line without its end", "GET /", bytes},
        {"a GET with a huge body", "GET / HTTP/1.1\r\nContent-Length: 300000000\r\n\r\n", bytes},
        {"millions of header lines", "GET / HTTP/1.1\r\n", headerLines},
    };
    for (const auto& test : cases) {
        const std::size_t before = server.ResidentBytes();
        std::vector<std::unique_ptr<RawConnection>> clients;
        for (int i = 0; i < 3; ++i) {
            clients.push_back(std::make_unique<RawConnection>(server.Port()));
            clients.back()->Send(test.head);
            clients.back()->Flood(test.rest, 24 * kMebibyte);
        }
        EXPECT_LT(server.ResidentBytes(), before + 4 * kMebibyte) << test.what;
        for (const auto& client : clients) {
            client->EndSending();
            EXPECT_THAT(client->ReadToClose(), testing::Optional(testing::StartsWith("HTTP/1.1 4"))) << test.what;
        }
    }
}

class LoopbackServerBodyTest : public FrameworkTest {};

TEST_F(LoopbackServerBodyTest, ClosesTheConnectionOfARefusedBodySoThatItsTailIsNeverARequest) {
    UseShippedData();
    const BackendProcess server;
    const std::string envelope = R"({"open_id":"1_tail","key":"PlayerSaveData","value":"planted","game_id":"1"})";
    const std::string& key = GameStartConfigs::Instance().cipherKey;
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const std::string sealed = AESEncryption::AesEncryptor_Hex(envelope, key).value();
    const std::string tail = PostRequest(ApiPath::SaveData, {{"data", sealed}});
    const std::string padding(Backend::kMaxRequestBytes + 1, 'x');

    RawConnection client(server.Port());
    client.Send(PostHead(ApiPath::GetData, padding.size() + tail.size()) + padding);
    // A server that stops reading just past its limit has taken the padding by now, and would read the tail anew.
    std::this_thread::sleep_for(milliseconds(300));
    client.Send(tail);
    client.EndSending();
    const std::string answer = client.ReadToClose().value_or("the connection stays open");
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 413"));
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer;

    const HttpResponse read = Fetch({.method = HttpMethod::Post,
                                     .url = server.Address() + ApiPath::GetData,
                                     .body = EncodeForm({{"open_id", "1_tail"}, {"key", "PlayerSaveData"}})});
    EXPECT_EQ(read.body, R"({"code":"0","data":{"PlayerSaveData":""},"message":"ok"})");
}

TEST(LoopbackServerTest, AnswersTheGameWhileSlowAndIdleClientsWaitAndDropsThemInTime) {
    constexpr double kTimeout = 1;
    const BackendProcess server({"--timeout", std::to_string(kTimeout)});
    std::vector<std::unique_ptr<RawConnection>> idle;
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server.Port()));
    }
    for (int i = 0; i < 16; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server.Port()));
        slow.back()->Send("G");
    }
    const auto start = WallClock::now();
    auto lastByte = start;
    const auto trickle = [&] {
        if (WallClock::now() - lastByte > milliseconds(300)) {
            for (const auto& client : slow) {
                client->Send("E");
            }
            lastByte = WallClock::now();
        }
    };
    const HttpResponse answer = Fetch({.url = server.Address() + "/", .timeout = 3}, trickle);
    EXPECT_TRUE(answer.Ok()) << answer.error;

    while (WallClock::now() - start < std::chrono::duration<double>(kTimeout * 1.5)) {
        trickle();
        std::this_thread::sleep_for(milliseconds(20));
    }
    for (const auto& client : slow) {
        EXPECT_TRUE(client->ReadToClose(milliseconds(50))) << "a slow client is still served";
    }
    for (const auto& client : idle) {
        EXPECT_TRUE(client->ReadToClose(milliseconds(50))) << "an idle client is still served";
    }
}

TEST(LoopbackServerTest, MakesRoomForTheGameAmongMoreIdleClientsThanItHolds) {
    const BackendProcess server;
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 300; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server.Port()));
    }
    const auto start = WallClock::now();
    const HttpResponse answer = Fetch({.url = server.Address() + "/", .timeout = 3});
    EXPECT_TRUE(answer.Ok()) << answer.error;
    EXPECT_LT(WallClock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace bellhop
