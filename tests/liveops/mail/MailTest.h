/*
 * Gives mail tests a running game plus shortcuts for cloud records, editor fields and the inbox.
 * The constructor brings the game to the hub and notes the role id and diamond count that later
 * helpers compare against. Cloud access is asynchronous, so both record helpers let the driver run
 * for a moment before they use the result. Mails go out by writing the encoded list to the shared
 * account and restarting.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "framework/save/PlayerBaseData.h"
#include "framework/save/ServerBackData.h"
#include "level/inventory/ItemComponent.h"
#include "liveops/mail/MailCompontent.h"
#include "platform/cloud/HttpUtils.h"
#include "tests/support/PlatformTest.h"

namespace bellhop {

inline constexpr const char* kShared = "animatoracount";

/// A mail of five diamonds that is valid all March.
inline MailData Letter(std::int64_t id) {
    return {id, 70032, 70033, {1002}, {5}, 0, 20260301000000, 20260331000000, "20260301000000"};
}

/// The game in the hub, with its mail in the store of the account and the broadcast account.
class MailTest : public PlatformTest {
protected:
    MailTest() {
        Play("include saves/early\ninclude saves/quiet\nhub");
        roleId = PlayerBaseData::Instance().RoleId();
        diamonds = ItemComponent::Instance().Got();
    }

    // The callback sets a local, so the wait has to outlast the request. A failed assertion leaves
    // this helper alone; the calling test runs on.
    void Store(const std::string& account, const std::string& key, const std::string& value) {
        bool stored = false;
        HttpUtils::Instance().SaveData(account, key, value, {kUnowned, [&stored](bool ok) { stored = ok; }});
        driver.Wait(0.1);
        ASSERT_TRUE(stored) << key << " of " << account;
    }

    std::string Stored(const std::string& account, const std::string& key) {
        std::string value;
        HttpUtils::Instance().GetData(account, key, {kUnowned, [&](bool, const std::string& body) {
                                                         value = ServerBackData::Parse(body, key)->data.value();
                                                     }});
        driver.Wait(0.1);
        return value;
    }

    void Publish(const MailDataList& mails) {
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        Store(kShared, "MailData", MailRecords::Encode(mails).value());
        Play("restart\nhub");
    }

    // Thirty erases clear the old text, so a longer one would leave a remainder in front of the
    // new text.
    void Fill(std::string_view field, std::string_view text) {
        Play(fmt::format("tap {}/field\nkey erase 30\ntype {}", field, text));
    }

    void Choose(std::string_view field, std::string_view option) {
        Play(fmt::format("tap {}/field\ntap List/*={}", field, option));
    }

    // Waiting until the tip has gone keeps it from being taken for the answer to a later send.
    void Send(std::string_view answer) { Play(fmt::format("tap btnSend\ntext AlertTip {}\ngone AlertTip", answer)); }

    // Needs a first mail whose reward is still to be taken; objDel appearing is the sign that it
    // was.
    void ReceiveFirst() {
        Play(R"(tap MainWin/btnMail
                tap MailCell#0
                tap objGet
                see objDel
                hub)");
    }

    static std::vector<std::int64_t> Inbox() {
        std::vector<std::int64_t> ids;
        for (const MailData& mail : MailCompontent::Instance().acceptMail()) {
            ids.push_back(mail.id);
        }
        return ids;
    }

    // Net change since the constructor ran, so diamonds spent in between lower it.
    int Gained() const { return ItemComponent::Instance().Got() - diamonds; }

    /// Goes on, in the hub, on a second device of the account.
    void MoveToASecondDevice() {
        UseASecondDevice();
        Play("hub");
        // The same role id shows that the second device continues this player and did not begin a
        // new one.
        EXPECT_EQ(PlayerBaseData::Instance().RoleId(), roleId);
    }

    std::string roleId;
    int diamonds = 0;
};

}  // namespace bellhop
