/*
 * Speaks HTTP byte by byte to a backend that runs as a process of its own, to pin down how its
 * server splits a connection into requests. The tests write raw text to a socket, collect what
 * comes back and reduce it to the list of status codes with StatusesIn. The length of that list
 * matters as much as its codes: one answer too many means that bytes of a body or of a refused
 * request were run as a request. Where the connection should close the tests read to its end, and
 * elsewhere for a fixed time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/standin/backend/RawConnection.h"
#include "tests/support/BackendProcess.h"

namespace bellhop {
namespace {

using std::chrono::milliseconds;

/// The status of each whole answer that a connection received, interim ones included, up to the first bytes that
/// are none.
std::vector<int> StatusesIn(std::string_view text) {
    // The line break in front keeps the pattern to a header's start, so a name that merely ends in
    // these words does not match.
    static const std::regex kLength("\r\ncontent-length: *([0-9]+)", std::regex::icase);
    std::vector<int> statuses;
    for (std::size_t end = text.find("\r\n\r\n"); text.starts_with("HTTP/1.") && end != text.npos;
         end = text.find("\r\n\r\n")) {
        const std::string head(text.substr(0, end));
        // The version and its space take 9 characters, so the three digits of the code start at
        // index 9, for HTTP/1.0 as well.
        statuses.push_back(std::stoi(head.substr(std::string_view("HTTP/1.1 ").size(), 3)));
        std::smatch length;
        // An answer without a length, such as an interim 100, counts as having no body, and the
        // next answer starts right after its blank line.
        const std::size_t body = std::regex_search(head, length, kLength) ? std::stoul(length[1]) : 0;
        // A head of 60 bytes with a length of 5 takes 60 + 4 + 5 = 69 bytes off. The limit is
        // needed for a body that was cut short, as a view must not be shortened by more than it
        // holds.
        text.remove_prefix(std::min(text.size(), end + 4 + body));
    }
    return statuses;
}

std::string Repeated(std::string_view text, std::size_t times) {
    std::string result;
    for (std::size_t i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

class LoopbackServerRequestTest : public testing::Test {
protected:
    /// What the server answers to `bytes` on a connection of their own, until it closes it.
    std::string Answer(std::string_view bytes) const {
        RawConnection client(server.Port());
        client.Send(bytes);
        client.EndSending();
        // The text in place of an answer does not begin like HTTP, so StatusesIn makes an empty
        // list of it and the check fails with the text in its message.
        return client.ReadToClose().value_or("the connection stays open");
    }

    // The framework builds the fixture anew for each test, so no test inherits connections or
    // stored values.
    BackendProcess server;
};

TEST_F(LoopbackServerRequestTest, ReadsRequestsWholeHoweverTheirBytesArrive) {
    RawConnection client(server.Port());
    const std::string post = PostRequest("/api/game/get_data", {{"open_id", "a"}, {"key", "k"}});
    // Single bytes make the server meet a break at every possible place, within the request line,
    // the headers and the body.
    for (const char byte : post) {
        ASSERT_TRUE(client.Send({&byte, 1}));
    }
    // An HTTP/1.0 request without keep-alive ends the connection after its answer, which lets the
    // read below come to an end. It also needs no Host header.
    client.Send("GET /?a=1 HTTP/1.0\r\n\r\n");
    const std::string first = client.ReadToClose().value_or("the connection stays open");
    EXPECT_THAT(StatusesIn(first), testing::ElementsAre(200, 200)) << first;
    EXPECT_THAT(first, testing::HasSubstr(R"({"code":"0","data":{"k":""},"message":"ok"})"));

    RawConnection closing(server.Port());
    // Both requests leave in one piece. The first asks to close, so the second must go unanswered
    // even though its bytes have arrived.
    closing.Send("GET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\nGET / HTTP/1.1\r\nHost: a\r\n\r\n");
    const std::string second = closing.ReadToClose().value_or("the connection stays open");
    EXPECT_THAT(StatusesIn(second), testing::ElementsAre(200)) << second;
}

TEST_F(LoopbackServerRequestTest, KeepsTheConnectionOpenUnlessTheClientAsksToCloseIt) {
    // Two of these values contain the word "close" only inside a longer one. The option has to be
    // compared as a whole, or the second request would be lost.
    for (const char* connection : {"keep-alive, x-notclosed", "x-closer", "keep-alive"}) {
        RawConnection client(server.Port());
        const std::string request = fmt::format("GET / HTTP/1.1\r\nHost: a\r\nConnection: {}\r\n\r\n", connection);
        client.Send(request + request);
        // The connection is meant to stay open, so reading to its end would not finish.
        const std::string answer = client.ReadFor(milliseconds(300));
        EXPECT_THAT(StatusesIn(answer), testing::ElementsAre(200, 200)) << connection << "\n" << answer;
    }
}

TEST_F(LoopbackServerRequestTest, TakesAnEmptyLineBeforeTheRequestLine) {
    EXPECT_THAT(StatusesIn(Answer("\r\nGET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n")),
                testing::ElementsAre(200));
}

TEST_F(LoopbackServerRequestTest, AsksForTheBodyOnlyOfAnHttp11ClientThatWaitsToBeTold) {
    // The older version knows no interim answer, so its client gets none, yet its body must be
    // read all the same.
    const struct {
        const char* version;
        std::vector<int> before;
    } cases[] = {{"HTTP/1.1", {100}}, {"HTTP/1.0", {}}};
    for (const auto& test : cases) {
        RawConnection client(server.Port());
        client.Send(
            fmt::format("POST / {}\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n", test.version));
        const std::string before = client.ReadFor(milliseconds(300));
        EXPECT_EQ(StatusesIn(before), test.before) << test.version << "\n" << before;
        // The two bytes complete the declared length of 2, and the real answer follows.
        client.Send("ab");
        const std::string after = client.ReadFor(milliseconds(300));
        EXPECT_THAT(StatusesIn(after), testing::ElementsAre(200)) << test.version << "\n" << after;
    }
}

TEST_F(LoopbackServerRequestTest, AnswersAnotherMethodWithTheMethodsThatItServes) {
    const std::string answer = Answer("PUT / HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n");
    EXPECT_THAT(StatusesIn(answer), testing::ElementsAre(405)) << answer;
    // The header's name may come in either case of its first letter, as names of headers do not
    // depend on case.
    EXPECT_THAT(answer, testing::ContainsRegex("\r\n[Aa]llow: GET, POST\r\n")) << answer;
}

/// Each request is refused, before the handler hears of it, with one answer; nothing after it is taken for another
/// request, so a body that a server in front of this one would read differently never runs as a request.
TEST_F(LoopbackServerRequestTest, RefusesAMalformedRequestOnceAndTakesNothingAfterIt) {
    // A request that would be answered were it taken, and that fills the body that the lengths below declare.
    const std::string next = "GET /nowhere HTTP/1.1\r\nHost: a\r\n\r\n";
    // The text above has 23 + 9 + 2 = 34 bytes. A server that accepted one of the odd lengths
    // would swallow exactly this request as the body and answer with something else than the
    // refusal.
    const std::string length = std::to_string(next.size());
    // One chunk of five bytes and the closing chunk, then the request that must not run. A server
    // that ignored the encoding would take all of it for new requests.
    const std::string chunked = "5\r\nhello\r\n0\r\n\r\n" + next;
    // The sizes are picked to pass a limit: 20,000 lines of 6 bytes make 120,000 bytes of headers,
    // and 1048577 is one more than 1024 * 1024. The length of twenty nines does not fit into 64
    // bits and still counts as too long, 413, and not as malformed, 400.
    const struct {
        const char* what;
        // A string and not a literal, because one case carries a zero byte, at which a plain C
        // string would end.
        std::string bytes;
        int status;
    } cases[] = {
        {"a request line without its end", "GET /" + std::string(70'000, 'x'), 414},
        {"a long header line", "GET / HTTP/1.1\r\nHost: a\r\nA: " + std::string(70'000, 'x'), 431},
        {"many header lines", "GET / HTTP/1.1\r\nHost: a\r\n" + Repeated("A: b\r\n", 20'000), 431},
        {"a declared body that is too long", "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 1048577\r\n\r\n" + next,
         413},
        {"a chunked body", "POST / HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked, 501},
        {"a signed length", "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: +" + length + "\r\n\r\n" + next, 400},
        {"two lengths",
         "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: " + length + "\r\nContent-Length: 0\r\n\r\n" + next, 400},
        {"a length too big for any number",
         "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 99999999999999999999\r\n\r\n" + next, 413},
        {"a header without a colon", "GET / HTTP/1.1\r\nHost: a\r\nA\r\n\r\n" + next, 400},
        {"a request line without a version", "GET /\r\n\r\n" + next, 400},
        {"another protocol", "GET / FTP/1.1\r\nHost: a\r\n\r\n" + next, 400},
        {"another version", "GET / HTTP/2.0\r\nHost: a\r\n\r\n" + next, 505},
        {"a length whose name ends in a zero byte",
         "POST / HTTP/1.1\r\nHost: a\r\nContent-Length" + std::string(1, '\0') + ": " + length + "\r\n\r\n" + next,
         400},
        {"a length whose name ends in a vertical tab",
         "POST / HTTP/1.1\r\nHost: a\r\nContent-Length\v: " + length + "\r\n\r\n" + next, 400},
        {"a chunked body whose encoding's name ends in a form feed",
         "POST / HTTP/1.1\r\nHost: a\r\nTransfer-Encoding\f: chunked\r\n\r\n" + chunked, 400},
        {"a header name with a space", "GET / HTTP/1.1\r\nHost: a\r\nContent Length: 5\r\n\r\n" + next, 400},
        {"a bare carriage return in a value", "GET / HTTP/1.1\r\nHost: a\r\nA: b\rc\r\n\r\n" + next, 400},
        {"a space before a colon", "POST / HTTP/1.1\r\nHost: a\r\nContent-Length : " + length + "\r\n\r\n" + next, 400},
        {"a control byte in the target", "GET /?a=\x01 HTTP/1.1\r\nHost: a\r\n\r\n" + next, 400},
        {"a space in the target", "GET /?a= b HTTP/1.1\r\nHost: a\r\n\r\n" + next, 400},
        {"a delete byte in the target", "GET /?a=\x7f HTTP/1.1\r\nHost: a\r\n\r\n" + next, 400},
        {"no host", "GET / HTTP/1.1\r\n\r\n" + next, 400},
        {"two hosts", "GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n" + next, 400},
    };
    for (const auto& test : cases) {
        const std::string answer = Answer(test.bytes);
        // Exactly one status may come back. A second one would mean that the request after the
        // refused one was run.
        EXPECT_THAT(StatusesIn(answer), testing::ElementsAre(test.status)) << test.what << "\n" << answer;
    }
}

// The zero byte is added as a string of length one, since a literal would be cut off at it before
// it was ever sent.
TEST_F(LoopbackServerRequestTest, HandsTheHandlerNoZeroByteOfTheTarget) {
    // The library ends the target at a zero byte, and drops the rest up to the version.
    const std::string answer =
        Answer("GET /" + std::string(1, '\0') + "nowhere HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(StatusesIn(answer), testing::ElementsAre(200)) << answer;
}

}  // namespace
}  // namespace bellhop
