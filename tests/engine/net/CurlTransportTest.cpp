#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/net/CurlTransport.h"
#include "tests/support/BackendProcess.h"

namespace bellhop {
namespace {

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
    for (const char* url : {"http://example.invalid/", "http://127.0.0.1@example.invalid/",
                            "http://localhost.example.invalid/", "ftp://example.invalid/", "file:///etc/passwd", ""}) {
        EXPECT_THAT(Fetch({.url = url}).error, testing::HasSubstr("neither HTTPS nor")) << url;
    }
    EXPECT_FALSE(Fetch({.url = "file://localhost/etc/passwd"}).Ok());
}

TEST(CurlTransport, CarriesLargeFormsStatusesAndHeaders) {
    const BackendProcess server;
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

}  // namespace
}  // namespace bellhop
