/*
 * Calls the backend client directly and compares the exact addresses and bodies it sends, and what
 * its callbacks are told for good and bad answers. A fake server records the requests and supplies
 * the answer; Http::Update then delivers it, and a saved value also needs a frame before its
 * callback runs. The encrypted envelope is compared with the output of the openssl command, so the
 * client is not merely checked against itself.
 */
#include <cstdio>

#include "engine/crypto/Hex.h"
#include "engine/net/Form.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/time/DateTime.h"
#include "platform/cloud/HttpUtils.h"
#include "playtest/driver/ScratchFolder.h"
#include "tests/support/FakeServer.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

class HttpUtilsTest : public FrameworkTest {
protected:
    HttpUtilsTest() {
        settings.gameId = 1;
        settings.cipherKey = "0123456789abcdef";
        settings.backendUrl = "https://store.example";
    }

    /// Saves a value and answers what the callback was told.
    std::optional<bool> Save() {
        std::optional<bool> saved;
        // The callback writes to a local variable, so the answer has to arrive through the update
        // and the frame below, before this function returns.
        HttpUtils::Instance().SaveData("abc", "k", "v", {kUnowned, [&](bool ok) { saved = ok; }});
        EXPECT_FALSE(saved) << "answered inside the call";
        Http::Update();
        Frame(0.02);
        return saved;
    }

    // Needs the openssl program on the machine. The folder must live until the output has been
    // read, since the command reads its input from there.
    std::string EncryptWithOpenSsl(std::string_view text) const {
        const ScratchFolder folder;
        const std::string command = fmt::format("openssl enc -aes-128-ecb -K {} -in '{}'", ToHex(settings.cipherKey),
                                                folder.Write("plain", text).string());
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        // Padding adds at most 16 bytes, so 32 extra bytes are enough room for the cipher text.
        std::string cipher(text.size() + 32, '\0');
        cipher.resize(std::fread(cipher.data(), 1, cipher.size(), output.get()));
        return ToHex(cipher);
    }

    // Declared before the server, so it already exists when the fake is installed.
    Http http;
    FakeServer& server = FakeServer::Install();
    GameStartConfigs& settings = GameStartConfigs::Instance();
};

TEST_F(HttpUtilsTest, TheEnvelopeIsWhatOpenSslMakesOfItsJson) {
    // The value holds a quote, a character outside ASCII, a line break and a backslash, so the
    // JSON escaping has to match byte for byte or the cipher text differs. The expected open_id is
    // the account with the game id 1 in front.
    HttpUtils::Instance().SaveData("abc", "k", "say \"铃\"\n\\", {});
    ASSERT_EQ(server.requests.size(), 1U);
    EXPECT_EQ(server.requests[0].url, "https://store.example/api/game/save_data");
    EXPECT_EQ(server.requests[0].body,
              "data=" + EncryptWithOpenSsl(R"({"open_id":"1_abc","key":"k","value":"say \"铃\"\n\\","game_id":"1"})"));
}

TEST_F(HttpUtilsTest, AWriteIsStoredOnlyWhereTheStoreGrantsIt) {
    // A write counts as stored only with status 200 and a complete JSON object whose code is the
    // text "0". A cut-off {"code":"0" is refused although the code can be read, and so is a good
    // body under status 500.
    const std::tuple<int, const char*, bool> cases[] = {
        {200, R"({"code":"0"})", true},
        {200, R"({"code":"0","data":{},"message":"ok"})", true},
        {200, R"({"code":"7"})", false},
        {200, "{}", false},
        {500, R"({"code":"0"})", false},
        {0, "", false},
        {200, "", false},
        {200, R"({"code":"0")", false},
        {200, R"({"code":"1")", false},
        {200, "null", false},
        {200, "<html>ok</html>", false},
        {200, R"({"code":1})", false},
    };
    for (const auto& [status, body, stored] : cases) {
        server.answer = {.status = status, .body = body};
        EXPECT_EQ(Save(), stored) << status << ' ' << body;
        std::optional<bool> marked;
        HttpUtils::Instance().PostData("https://store.example/api/pay/updateUseStatus", "x",
                                       {kUnowned, [&](bool ok) { marked = ok; }});
        Http::Update();
        EXPECT_EQ(marked, stored) << "the use mark, answered " << status << ' ' << body;
    }
}

TEST_F(HttpUtilsTest, NothingIsSentWhenTheEnvelopeCannotBeEncrypted) {
    // Five bytes are no AES key. The caller still gets its answer, false, and not inside the call.
    settings.cipherKey = "short";
    EXPECT_EQ(Save(), false);
    EXPECT_TRUE(server.requests.empty());
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(HttpUtilsTest, ValuesCannotChangeAnAddressOrAForm) {
    // Without encoding, the & and = in these values would add a second game_id to the address and
    // a second key to the form. They must arrive as %26 and %3D.
    HttpUtils::Instance().GMGetAllUserData("2026-01-01 00:00", "x&game_id=2", {});
    HttpUtils::Instance().GetData("a&key=b", "k", {});
    EXPECT_EQ(server.requests.at(0).url,
              "https://store.example/api/game/get_all_data?game_id=1&start_date=2026-01-01%2000%3A00"
              "&end_date=x%26game_id%3D2");
    EXPECT_EQ(server.requests.at(1).body, "open_id=1_a%26key%3Db&key=k");
}

TEST_F(HttpUtilsTest, TheTimeIsTheServersOrElseTheDevices) {
    std::vector<DateTime> times;
    EvtManager::Instance().AddListener(EvtName::OnTimeInited,
                                       {kUnowned, [&](const Args& args) { times.push_back(args.Get<DateTime>(0)); }});
    // The date header counts even on a 404: that moment in 2027 is 1.8e9 in Unix time. An answer
    // without the header, and one dated in the year 9999, both fall back to the device's clock.
    for (const HttpResponse& answer :
         {HttpResponse{.status = 404, .headers = {{"date", "Fri, 15 Jan 2027 08:00:00 GMT"}}}, HttpResponse{},
          HttpResponse{.status = 200, .headers = {{"date", "Fri, 31 Dec 9999 08:00:00 GMT"}}}}) {
        server.answer = answer;
        HttpUtils::Instance().GetTime();
        Http::Update();
    }
    EXPECT_EQ(times, (std::vector{DateTime::FromUnix(1.8e9), DateTime::DeviceNow(), DateTime::DeviceNow()}));
}

}  // namespace
}  // namespace bellhop
