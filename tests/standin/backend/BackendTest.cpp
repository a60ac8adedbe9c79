/*
 * Calls the backend's request handler directly, with no socket between, and parses its answers as
 * the game does. Saves go in as encrypted envelopes that name an account, a key and a value; reads
 * and orders use plain form fields or a query. The backend is a member of the fixture, so each
 * test starts with a new one.
 */
#include "engine/net/Form.h"
#include "framework/save/ServerBackData.h"
#include "platform/cloud/AESEncryption.h"
#include "platform/cloud/ApiPath.h"
#include "standin/backend/Backend.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

class BackendTest : public FrameworkTest {
protected:
    HttpResponse Post(const char* path, const Form& form) {
        return backend.Handle({.method = HttpMethod::Post, .url = path, .body = EncodeForm(form)}, 1e9);
    }

    ServerBackData Read(const std::string& openId, const std::string& key) {
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        return ServerBackData::Parse(Post(ApiPath::GetData, {{"open_id", openId}, {"key", key}}).body, key).value();
    }

    bool Stores(const std::string& data) {
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        return ServerBackData::Parse(Post(ApiPath::SaveData, {{"data", data}}).body).value().Succeeded();
    }

    // The default key is the one that the backend below is built with; another key makes an
    // envelope that it cannot open.
    static std::string Sealed(const std::string& text, const char* key = "0123456789abcdef") {
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        return AESEncryption::AesEncryptor_Hex(text, key).value();
    }

    Backend backend{{}, {"0123456789abcdef", "app", "secret"}};
};

TEST_F(BackendTest, KeepsValuesApartByAccountAndKey) {
    // The quote and the dashes would change the meaning of a query that was put together from
    // text. The account must be kept and found exactly as written.
    EXPECT_TRUE(Stores(Sealed(R"({"open_id":"1_a' OR 1=1 --","key":"k","value":"mine"})")));
    EXPECT_EQ(Read("1_a' OR 1=1 --", "k").data, "mine");
    for (const ServerBackData& absent : {Read("1_b", "k"), Read("1_a' OR 1=1 --", "other")}) {
        // A value that was never saved is no error: the answer succeeds and carries an empty text.
        EXPECT_EQ(absent.code, "0");
        EXPECT_EQ(absent.data, "");
    }
}

TEST_F(BackendTest, RefusesWhatIsNotASoundEnvelopeAndKeepsTheOldValue) {
    const std::string envelope = R"({"open_id":"1_a","key":"k","value":"new"})";
    const std::string huge = R"({"open_id":"1_a","key":"k","value":")" + std::string(600000, 'x') + "\"}";
    ASSERT_TRUE(Stores(Sealed(R"({"open_id":"1_a","key":"k","value":"old"})")));
    // In turn: an envelope that is not encrypted, one under another key, an encrypted text that is
    // no JSON, nothing at all, an envelope without a value, and one that is too large.
    for (const std::string& data : {envelope, Sealed(envelope, "fedcba9876543210"), Sealed("no json"), std::string(),
                                    Sealed(R"({"open_id":"1_a","key":"k"})"), Sealed(huge)}) {
        EXPECT_FALSE(Stores(data)) << data.substr(0, 40);
    }
    // None of the refused saves may have touched the value stored before them.
    EXPECT_EQ(Read("1_a", "k").data, "old");
}

TEST_F(BackendTest, MakesDistinctOrdersAndOnlyForTheRightSecret) {
    // The result is empty if the answer holds no order number, which is how a refusal shows.
    const auto order = [this](const std::string& secret) {
        const std::string url = "/api/pay/getOrder?amount=600&app_id=app&item_id=3&user_id=u&key=" + secret;
        return ServerBackData::Parse(backend.Handle({.url = url}, 1e9).body, "order_id").value().data;
    };
    const auto first = order("secret");
    ASSERT_TRUE(first);
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    EXPECT_NE(order("secret").value(), first.value());
    EXPECT_FALSE(order("guess"));
}

}  // namespace
}  // namespace bellhop
