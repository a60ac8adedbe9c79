/*
 * Feeds RequestReader bytes and checks what it makes of them: whole requests, a pending wish for
 * "100 Continue", or a refusal with an HTTP status. Each test adds text to a fresh reader and then
 * takes results out in order. Together they fix that arrival in pieces makes no difference, that
 * several requests may wait in one reader, and that a refused reader accepts nothing more.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "standin/backend/RequestReader.h"

namespace bellhop {
namespace {

// Low enough for short strings to pass one limit while staying within the others.
constexpr RequestLimits kSmallLimits{.lineBytes = 64, .headerLines = 8, .headBytes = 256, .bodyBytes = 16};

std::string Repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

/// The request's method, address and body, or "nothing".
std::string Shown(const std::optional<HttpRequest>& request) {
    // The text ends in a space when the body is empty, as in "GET / ", and every method but Post
    // shows as GET.
    if (!request) {
        return "nothing";
    }
    return (request->method == HttpMethod::Post ? "POST " : "GET ") + request->url + " " + request->body;
}

TEST(RequestReaderTest, ReadsRequestsWholeHoweverTheirBytesArrive) {
    RequestReader reader(kSmallLimits);
    const std::string post = "POST /api/game/get_data HTTP/1.1\r\nContent-Length: 11\r\n\r\nopen_id=a&k";
    // Stops one byte short: the body is 11 bytes long, so the request must not be ready before its
    // last "k".
    for (std::size_t i = 0; i + 1 < post.size(); ++i) {
        reader.Add(post.substr(i, 1));
        ASSERT_FALSE(reader.Ready()) << i;
    }
    // One call completes the first request, brings two more and starts a fourth. The second ends
    // its lines with a bare \n, which must work as well.
    reader.Add(post.substr(post.size() - 1) + "GET /?a=1 HTTP/1.0\n\nGET / HTTP/1.1\r\nConnection: close\r\n\r\nGE");
    EXPECT_EQ(Shown(reader.Take()), "POST /api/game/get_data open_id=a&k");
    // KeepAlive is checked after each Take because its answer changes with the request just taken.
    EXPECT_TRUE(reader.KeepAlive());
    EXPECT_EQ(Shown(reader.Take()), "GET /?a=1 ");
    EXPECT_FALSE(reader.KeepAlive()) << "HTTP/1.0";
    EXPECT_EQ(Shown(reader.Take()), "GET / ");
    EXPECT_FALSE(reader.KeepAlive()) << "Connection: close";
    // The leftover "GE" is neither a request nor an error: the reader is not empty, yet has
    // nothing to give or refuse.
    EXPECT_EQ(Shown(reader.Take()), "nothing");
    EXPECT_FALSE(reader.Empty());
    EXPECT_FALSE(reader.Refusal());
}

TEST(RequestReaderTest, AsksForTheBodyOnceWhereTheClientWaitsToBeTold) {
    RequestReader reader(kSmallLimits);
    EXPECT_FALSE(reader.TakeContinue());
    reader.Add("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
    // Asking uses the wish up, so the client is told to go on just once.
    EXPECT_TRUE(reader.TakeContinue());
    EXPECT_FALSE(reader.TakeContinue());
    reader.Add("ab");
    EXPECT_EQ(Shown(reader.Take()), "POST / ab");
}

TEST(RequestReaderTest, RefusesAPartPastItsLimitAsSoonAsItIsSeenAndDropsWhatFollows) {
    // The sizes are chosen to break a single limit. "GET /" and 60 more make 65 bytes against 64,
    // without a line end. The long head has 5 header lines of 55 bytes after a first line of 16,
    // so 291 against 256, though each line and their number are allowed. A declared 17 against 16
    // is refused before any body arrives. The 20-digit length does not fit 64 bits and counts as
    // malformed, 400, not as too long, 413.
    const struct {
        const char* what;
        std::string bytes;
        int status;
    } cases[] = {
        {"a request line without its end", "GET /" + std::string(60, 'x'), 414},
        {"a long header line", "GET / HTTP/1.1\r\nA: " + std::string(70, 'x'), 431},
        {"too many header lines", "GET / HTTP/1.1\r\n" + Repeated("A: b\r\n", 9), 431},
        {"a long head", "GET / HTTP/1.1\r\n" + Repeated("A: " + std::string(50, 'x') + "\r\n", 5), 431},
        {"a declared body that is too long", "POST / HTTP/1.1\r\nContent-Length: 17\r\n\r\n", 413},
        {"a body without its length", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
        {"a signed length", "POST / HTTP/1.1\r\nContent-Length: +1\r\n\r\n", 400},
        {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
        {"a length too big for any number", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", 400},
        {"a header without a colon", "GET / HTTP/1.1\r\nHost\r\n\r\n", 400},
        {"a folded header", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", 400},
        {"an empty request line", "\r\n\r\n", 400},
        {"a request line without a version", "GET /\r\n\r\n", 400},
        {"another protocol", "GET / FTP/1.1\r\n\r\n", 400},
        {"another version", "GET / HTTP/2.0\r\n\r\n", 505},
        {"another method", "PUT / HTTP/1.1\r\n\r\n", 405},
    };
    for (const auto& test : cases) {
        RequestReader reader(kSmallLimits);
        reader.Add(test.bytes);
        EXPECT_THAT(reader.Refusal(), testing::Optional(testing::Field(&RequestRefusal::status, test.status)))
            << test.what;
        // A valid request after the refusal must vanish, since the reader can no longer tell where
        // a request begins.
        reader.Add("GET / HTTP/1.1\r\n\r\n");
        EXPECT_TRUE(reader.Empty()) << test.what;
        EXPECT_FALSE(reader.Take()) << test.what;
    }
}

}  // namespace
}  // namespace bellhop
