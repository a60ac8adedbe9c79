/*
 * Puts a running backend process under load and bad clients, and watches it from outside: its
 * memory, its processor time, its sockets and its exit status. Raw connections play clients that
 * flood, trickle, idle, crowd in or do not read, while Fetch plays the game that must still be
 * served. Most tests shorten the server's timeout to one second and express their own waits as
 * multiples of it. The fixture adds helpers that save and read one value of one account, to show
 * what did or did not reach the store.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/net/Form.h"
#include "platform/cloud/ApiPath.h"
#include "standin/backend/Backend.h"
#include "tests/standin/backend/RawConnection.h"
#include "tests/support/BackendProcess.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

using std::chrono::milliseconds;
using WallClock = std::chrono::steady_clock;

constexpr std::size_t kMebibyte = 1024 * 1024;

TEST(LoopbackServerTest, HoldsItsMemoryWhateverARequestSends) {
    const BackendProcess server;
    const std::string bytes(64 * 1024, 'x');
    std::string headerLines;
    // Filled with whole lines of 6 bytes up to at least 64 KiB, so that repeating the block keeps
    // giving well-formed headers: 10,923 lines, 65,538 bytes.
    while (headerLines.size() < bytes.size()) {
        headerLines += "a: b\r\n";
    }
    const struct {
        const char* what;
        std::string head;
        // A reference to one of the blocks above, which outlive this table.
        const std::string& rest;
    } cases[] = {
        {"a request line without its end", "GET /", bytes},
        {"a GET with a huge body", "GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 300000000\r\n\r\n", bytes},
        {"millions of header lines", "GET / HTTP/1.1\r\n", headerLines},
    };
    for (const auto& test : cases) {
        const std::size_t before = server.ResidentBytes();
        std::vector<std::unique_ptr<RawConnection>> clients;
        // Three clients with 24 MiB each offer 72 MiB, against a permitted growth of 4.
        for (int i = 0; i < 3; ++i) {
            clients.push_back(std::make_unique<RawConnection>(server.Port()));
            clients.back()->Send(test.head);
            clients.back()->Flood(test.rest, 24 * kMebibyte);
        }
        // Measured while the connections are still open, as closing them could give back the
        // memory in question.
        EXPECT_LT(server.ResidentBytes(), before + 4 * kMebibyte) << test.what;
        for (const auto& client : clients) {
            client->EndSending();
            // The flood must end in a refusal that the client can read, not in a silent or broken
            // connection.
            EXPECT_THAT(client->ReadToClose(), testing::Optional(testing::StartsWith("HTTP/1.1 4"))) << test.what;
        }
    }
}

class LoopbackServerBodyTest : public FrameworkTest {
protected:
    LoopbackServerBodyTest() { UseShippedData(); }

    /// The body of a save of `value` for the account "1_a".
    static std::string SaveBody(const std::string& value) {
        // The value is put into the JSON as it is, so it must hold no quote or backslash. The
        // doubled braces are how the format string writes single ones.
        return EncodeForm(
            {{"data", SealedEnvelope(fmt::format(
                          R"({{"open_id":"1_a","key":"PlayerSaveData","value":"{}","game_id":"1"}})", value))}});
    }

    // Asks for the same account and key that SaveBody writes.
    static HttpResponse Read(const BackendProcess& server) {
        return Fetch({.method = HttpMethod::Post,
                      .url = server.Address() + ApiPath::GetData,
                      .body = EncodeForm({{"open_id", "1_a"}, {"key", "PlayerSaveData"}})});
    }
};

TEST_F(LoopbackServerBodyTest, ClosesTheConnectionOfARefusedBodySoThatItsTailIsNeverARequest) {
    const BackendProcess server;
    const std::string sealed =
        SealedEnvelope(R"({"open_id":"1_tail","key":"PlayerSaveData","value":"planted","game_id":"1"})");
    // A complete request to save, which would leave "planted" in the store if the server ever ran
    // it.
    const std::string tail = PostRequest(ApiPath::SaveData, {{"data", sealed}});
    // One byte beyond the limit is enough for the refusal.
    const std::string padding(Backend::kMaxRequestBytes + 1, 'x');

    RawConnection client(server.Port());
    // The declared length covers the tail too, so by the rules of HTTP the tail is part of the
    // refused body.
    client.Send(PostHead(ApiPath::GetData, padding.size() + tail.size()) + padding);
    // A server that stops reading just past its limit has taken the padding by now, and would read the tail anew.
    std::this_thread::sleep_for(milliseconds(300));
    client.Send(tail);
    client.EndSending();
    const std::string answer = client.ReadToClose().value_or("the connection stays open");
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 413"));
    // The search starts behind the first character, so it finds only a second answer.
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer;

    const HttpResponse read = Fetch({.method = HttpMethod::Post,
                                     .url = server.Address() + ApiPath::GetData,
                                     .body = EncodeForm({{"open_id", "1_tail"}, {"key", "PlayerSaveData"}})});
    // An empty value shows that the save hidden in the tail did not run, which the single answer
    // alone would not prove.
    EXPECT_EQ(read.body, R"({"code":"0","data":{"PlayerSaveData":""},"message":"ok"})");
}

TEST(LoopbackServerTest, AnswersTheGameWhileSlowAndIdleClientsWaitAndDropsThemInTime) {
    constexpr double kTimeout = 1;
    const BackendProcess server({"--timeout", std::to_string(kTimeout)});
    std::vector<std::unique_ptr<RawConnection>> idle;
    std::vector<std::unique_ptr<RawConnection>> slow;
    // 200 silent clients and 16 slow ones are connected before the game asks for anything.
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server.Port()));
    }
    for (int i = 0; i < 16; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server.Port()));
        slow.back()->Send("G");
    }
    const auto start = WallClock::now();
    auto lastByte = start;
    // Sends one more byte of the method or target every 300 milliseconds. The slow clients are
    // thus never silent for the full timeout, and only a limit on the whole head gets rid of them.
    const auto trickle = [&] {
        if (WallClock::now() - lastByte > milliseconds(300)) {
            for (const auto& client : slow) {
                client->Send("E");
            }
            lastByte = WallClock::now();
        }
    };
    // The trickle runs on while the fetch waits, so the game is served in the middle of the slow
    // requests.
    const HttpResponse answer = Fetch({.url = server.Address() + "/", .timeout = 3}, trickle);
    EXPECT_TRUE(answer.Ok()) << answer.error;

    // Half a timeout beyond the limit, counted from a moment when all the clients were already
    // connected.
    while (WallClock::now() - start < std::chrono::duration<double>(kTimeout * 1.5)) {
        trickle();
        std::this_thread::sleep_for(milliseconds(20));
    }
    // The read has a result only if the server closed the connection, so an empty one means that
    // the client is still held.
    for (const auto& client : slow) {
        EXPECT_TRUE(client->ReadToClose(milliseconds(50))) << "a slow client is still served";
    }
    for (const auto& client : idle) {
        EXPECT_TRUE(client->ReadToClose(milliseconds(50))) << "an idle client is still served";
    }
}

TEST(LoopbackServerTest, GivesTheHeadItsTimeAndTheRestAndTheNextHeadTheirsAgain) {
    constexpr double kTimeout = 1;
    const BackendProcess server({"--timeout", std::to_string(kTimeout)});
    // Spreads the bytes evenly over half the timeout: 100 bytes go out 5 milliseconds apart and
    // take 0.5 seconds.
    const auto slowly = [](RawConnection& client, std::string_view bytes) {
        for (const char byte : bytes) {
            client.Send({&byte, 1});
            std::this_thread::sleep_for(std::chrono::duration<double>(kTimeout * 0.5 / bytes.size()));
        }
    };
    const std::string body = EncodeForm({{"open_id", "a"}, {"key", "k"}});
    RawConnection client(server.Port());
    // Head and body take half a timeout each, a full one together. A single clock for the whole
    // request would cut it off before its answer.
    slowly(client, PostHead(ApiPath::GetData, body.size()));
    slowly(client, body);
    EXPECT_THAT(client.ReadFor(milliseconds(100)), testing::StartsWith("HTTP/1.1 200"));
    // The pause brings the connection's age to 1.5 timeouts. The next head is still accepted, as
    // its time does not count from the start.
    std::this_thread::sleep_for(std::chrono::duration<double>(kTimeout * 0.5));
    client.Send("GET / HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_THAT(client.ReadFor(milliseconds(100)), testing::StartsWith("HTTP/1.1 200"));
}

TEST(LoopbackServerTest, ServesTheGameAmongMoreIdleClientsThanItHoldsOnceTheyHaveTimedOut) {
    constexpr double kTimeout = 1;
    const BackendProcess server({"--timeout", std::to_string(kTimeout)});
    std::vector<std::unique_ptr<RawConnection>> idle;
    // These clients send nothing and fill every place, so the fetch below has to wait until the
    // first of them are dropped.
    for (int i = 0; i < 300; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server.Port()));
    }
    const auto start = WallClock::now();
    const HttpResponse answer = Fetch({.url = server.Address() + "/", .timeout = 3});
    EXPECT_TRUE(answer.Ok()) << answer.error;
    // One timeout frees the places; the second is the margin for serving the request.
    EXPECT_LT(WallClock::now() - start, std::chrono::duration<double>(kTimeout * 2));
}

TEST_F(LoopbackServerBodyTest, KeepsAnUploadGoingWhileMoreClientsCrowdInThanItHolds) {
    const BackendProcess server;
    // The padding makes the upload long, and the value comes last, so it is saved only if the
    // server read the body to its end.
    const std::string body = "pad=" + std::string(200'000, 'x') + "&" + SaveBody("crowded");
    constexpr std::size_t kPieces = 20;
    RawConnection upload(server.Port());
    upload.Send(PostHead(ApiPath::SaveData, body.size()));
    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (std::size_t i = 0; i < kPieces; ++i) {
        // Piece i runs from i * size / 20 to (i + 1) * size / 20. The rounded ends meet, so
        // nothing is lost or sent twice: 50 bytes would go as 0 to 2, 2 to 5, 5 to 7 and so on.
        upload.Send(std::string_view(body).substr(i * body.size() / kPieces,
                                                  (i + 1) * body.size() / kPieces - i * body.size() / kPieces));
        // 15 new clients with each of the 20 pieces come to 300 in the end, spread over the whole
        // second that the upload takes.
        for (int j = 0; j < 15; ++j) {
            crowd.push_back(std::make_unique<RawConnection>(server.Port()));
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
    const std::string answer = upload.ReadFor(milliseconds(500));
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200")) << answer;
    // The crowd leaves first, so that the check needs no place among it.
    crowd.clear();
    EXPECT_THAT(Read(server).body, testing::HasSubstr("crowded"));
}

TEST(LoopbackServerTest, HoldsOnlyItsShareOfBodiesAtOnce) {
    const BackendProcess server;
    const std::size_t before = server.ResidentBytes();
    // As long as the store takes with the address; one byte is held back.
    const std::size_t length = Backend::kMaxRequestBytes - std::string_view(ApiPath::GetData).size();
    std::string head = PostHead(ApiPath::GetData, length);
    // The head ends in a blank line. Two characters before its end is the start of that line, so
    // the new header becomes the last one.
    head.insert(head.size() - 2, "Connection: close\r\n");
    // No request can be completed yet, so the server has to hold or refuse all the bodies at the
    // same time.
    const std::string almost = head + std::string(length - 1, 'x');
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (int i = 0; i < 48; ++i) {
        clients.push_back(std::make_unique<RawConnection>(server.Port()));
        clients.back()->Send(almost);
    }
    std::this_thread::sleep_for(milliseconds(100));
    // Measured with the last byte of each body still missing, when the memory in use is at its
    // highest.
    EXPECT_LT(server.ResidentBytes(), before + 24 * kMebibyte);
    for (const auto& client : clients) {
        client->Send("x");
    }
    int served = 0;
    for (const auto& client : clients) {
        const std::string answer = client->ReadToClose().value_or("the connection stays open");
        served += answer.starts_with("HTTP/1.1 200") ? 1 : 0;
        // A client beyond the share is told so with a 503; it is neither left waiting nor cut off
        // without a word.
        EXPECT_THAT(answer, testing::AnyOf(testing::StartsWith("HTTP/1.1 200"), testing::StartsWith("HTTP/1.1 503")));
    }
    // The bound on memory would also hold for a server that refused everybody, so some must be
    // served.
    EXPECT_GE(served, 8);
}

TEST(LoopbackServerTest, WaitsQuietlyWhereItMayOpenNoMoreFiles) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizers' runtime opens files of its own to check a call, and halts where it may open none";
#endif
    // The 64 clients and the files that the server has open for itself exceed the limit together,
    // so at least one connection cannot be accepted.
    constexpr int kFileLimit = 64;
    const BackendProcess server({"--timeout", "1"}, kFileLimit);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < kFileLimit; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server.Port()));
    }
    std::this_thread::sleep_for(milliseconds(100));
    // A waiting connection that cannot be accepted keeps the listening socket ready. A server that
    // tried again at once would use most of this half second of processor time.
    const double before = server.CpuSeconds();
    std::this_thread::sleep_for(milliseconds(500));
    EXPECT_LT(server.CpuSeconds() - before, 0.1);
    // Its turn comes once the idle clients before it have timed out.
    const HttpResponse answer = Fetch({.url = server.Address() + "/", .timeout = 3});
    EXPECT_TRUE(answer.Ok()) << answer.error;
}

/// The server's sockets on `port` that still hold bytes that their client has not taken.
int SocketsHoldingAnswers(int port) {
    int holding = 0;
    // A server's socket may be listed in either table, depending on the address family that it
    // listens on.
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        // The first line of each table holds the headings.
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string number, local, remote, state, queues;
            fields >> number >> local >> remote >> state >> queues;
            // The port is the hexadecimal part after the colon: "0100007F:1F90" gives 8080. The
            // clients' own sockets carry the server's port as the remote one and are not counted.
            const int localPort = std::stoi(local.substr(local.rfind(':') + 1), nullptr, 16);
            // The queues read "0000000A:00000000", sending before receiving. The first part counts
            // the bytes not yet acknowledged, here 10.
            holding += localPort == port && std::stoul(queues.substr(0, queues.find(':')), nullptr, 16) > 0 ? 1 : 0;
        }
    }
    return holding;
}

TEST_F(LoopbackServerBodyTest, ResetsTheConnectionsOfClientsThatTakeNoAnswerInTime) {
    constexpr double kTimeout = 1;
    const BackendProcess server({"--timeout", std::to_string(kTimeout)});
    // A value of 200,000 bytes makes every read below an answer too long for a client that does
    // not take it.
    ASSERT_TRUE(Fetch({.method = HttpMethod::Post,
                       .url = server.Address() + ApiPath::SaveData,
                       .body = SaveBody(std::string(200'000, 'v'))})
                    .Ok());
    const std::string read = PostRequest(ApiPath::GetData, {{"open_id", "1_a"}, {"key", "PlayerSaveData"}});
    std::string closing = read;
    // Two characters past the end of the last header line is where the blank line starts, so the
    // header goes in right before it.
    closing.insert(closing.find("\r\n\r\n") + 2, "Connection: close\r\n");
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (int i = 0; i < 20; ++i) {
        clients.push_back(std::make_unique<RawConnection>(server.Port(), 4096));
        // Half of the clients keep their connection and half ask to close it, as an answer can be
        // stuck either way.
        clients.back()->Send(i % 2 == 0 ? read : closing);
    }
    RawConnection late(server.Port(), 4096);
    late.Send(closing);
    std::this_thread::sleep_for(milliseconds(200));
    // Without answers that wait, the zero at the end would prove nothing.
    ASSERT_GT(SocketsHoldingAnswers(server.Port()), 0) << "the answers are too small to wait in the system";
    // A client that takes its answer in time has all of it, although the library has long closed its connection.
    EXPECT_THAT(late.ReadToClose(), testing::Optional(testing::HasSubstr(std::string(200'000, 'v') + R"("})")));
    // The other twenty clients still read nothing, and 2.5 timeouts leave the server ample time to
    // give them up.
    std::this_thread::sleep_for(std::chrono::duration<double>(kTimeout * 2.5));
    EXPECT_EQ(SocketsHoldingAnswers(server.Port()), 0);
}

TEST_F(LoopbackServerBodyTest, StopsOnASignalOnceTheAnswersInFlightHaveGone) {
    // The call below replaces the six X in place, so the name has to be a string that can be
    // changed.
    std::string folder = std::filesystem::temp_directory_path() / "bellhop-backend-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string store = folder + "/cloud.db";
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        BackendProcess server({"--store", store});
        // The value names the signal, so the second round cannot pass on what the first one stored
        // in the same file.
        const std::string body = SaveBody(fmt::format("stopped by {}", signal));
        RawConnection client(server.Port());
        // Half of the body is held back, which keeps the request in flight when the signal
        // arrives.
        client.Send(PostHead(ApiPath::SaveData, body.size()) + body.substr(0, body.size() / 2));
        std::this_thread::sleep_for(milliseconds(100));
        // Neither zero nor a plain exit status, so a Stop that set nothing would show. It is read
        // only after the thread has been joined.
        int status = -2;
        // Stop waits for the process to end, and the process waits for the rest of the body, which
        // this thread still has to send.
        std::thread stop([&] { status = server.Stop(signal, 5); });
        const auto start = WallClock::now();
        // A refused connection shows that the server has stopped listening; only then is the
        // request completed.
        while (RawConnection(server.Port()).Connected() && WallClock::now() - start < std::chrono::seconds(2)) {
            std::this_thread::sleep_for(milliseconds(10));
        }
        client.Send(body.substr(body.size() / 2));
        const std::string answer = client.ReadToClose().value_or("the connection stays open");
        stop.join();
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200")) << answer;
        EXPECT_EQ(status, 0);
        // A new process on the same file proves that the value was written to disk. The temporary
        // server lives until the end of this statement, long enough for the read.
        EXPECT_THAT(Read(BackendProcess({"--store", store})).body, testing::HasSubstr(fmt::format("by {}", signal)));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bellhop
