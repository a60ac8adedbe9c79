/*
 * Sends real requests through the curl transport and checks what comes back: refused addresses,
 * large forms, statuses, headers and time-outs. Fetch turns the callback interface into a plain
 * call by pumping Update until the answer is there. The servers are a backend process and a
 * stalling socket, both on this machine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/net/CurlTransport.h"
#include "tests/support/BackendProcess.h"

namespace bellhop {
namespace {

// Send must return before the callback runs, and Update delivers the answer. The loop has no limit
// of its own, so a request that fails must be answered too, or the test hangs.
HttpResponse Fetch(HttpRequest request) {
    CurlTransport transport;
    std::optional<HttpResponse> answer;
    transport.Send(std::move(request), {kUnowned, [&](const HttpResponse& response) { answer = response; }});
    EXPECT_FALSE(answer) << "answered inside the call";
    for (transport.Update(); !answer; transport.Update()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *answer;
}

TEST(CurlTransport, PlainHttpGoesToThisMachineOnly) {
    // The second address has the loopback address as its user name and the third has localhost as
    // a mere label, so a check of the address's beginning would let both through.
    for (const char* url : {"http://example.invalid/", "http://127.0.0.1@example.invalid/",
                            "http://localhost.example.invalid/", "ftp://example.invalid/", "file:///etc/passwd", ""}) {
        EXPECT_THAT(Fetch({.url = url}).error, testing::HasSubstr("neither HTTPS nor")) << url;
    }
    EXPECT_FALSE(Fetch({.url = "file://localhost/etc/passwd"}).Ok());
}

TEST(CurlTransport, CarriesLargeFormsStatusesAndHeaders) {
    const BackendProcess server;
    // The padding comes first, so the fields that follow it sit at the very end of the body:
    // 200,000 characters of padding make 200,020 bytes.
    const auto post = [&server](std::size_t padding) {
        return Fetch({.method = HttpMethod::Post,
                      .url = server.Address() + "/api/game/get_data",
                      .body = "pad=" + std::string(padding, 'x') + "&open_id=a&key=k",
                      .timeout = 30});
    };
    const HttpResponse answer = post(200'000);
    EXPECT_EQ(answer.body, R"({"code":"0","data":{"k":""},"message":"ok"})");
    EXPECT_THAT(answer.headers.at("date"), testing::EndsWith(" GMT"));
    EXPECT_FALSE(post(2'000'000).Ok());
    EXPECT_EQ(Fetch({.url = server.Address() + "/nowhere", .timeout = 30}).status, 404);
}

/// A server on this machine that takes every connection, sends what it is given, and then says nothing more.
class StalledServer {
public:
    // Port 0 lets the system pick a free port, which getsockname then reads back. accept blocks,
    // so it runs on a thread of its own.
    explicit StalledServer(std::string said) : said_(std::move(said)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof(address);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(listener_, 4), 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            connection_ = accept(listener_, nullptr, nullptr);
            if (connection_ >= 0 && !said_.empty()) {
                EXPECT_EQ(write(connection_, said_.data(), said_.size()), static_cast<ssize_t>(said_.size()));
            }
        });
    }
    // Shutting the listener down wakes an accept that is still waiting, without which join would
    // hang if no client came. The join must also come before connection_ is read, since the thread
    // writes it.
    ~StalledServer() {
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(connection_);
        close(listener_);
    }
    StalledServer(const StalledServer&) = delete;
    StalledServer& operator=(const StalledServer&) = delete;

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    std::string said_;
    int listener_ = -1;
    int connection_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST(CurlTransport, AServerThatStallsIsGivenUpOnAtTheRequestsTimeOut) {
    // The first server accepts and stays silent; the second promises 100 bytes of body and sends
    // 11, so a good status alone must not count as success.
    for (const char* said : {"", "HTTP/1.1 200 OK\r\ncontent-length: 100\r\n\r\n{\"code\":\"0\""}) {
        SCOPED_TRACE(said);
        const StalledServer server(said);
        const HttpResponse answer = Fetch({.url = server.Address() + "/api/game/get_data", .timeout = 0.3});
        EXPECT_FALSE(answer.Ok());
        EXPECT_FALSE(answer.error.empty());
    }
}

}  // namespace
}  // namespace bellhop
