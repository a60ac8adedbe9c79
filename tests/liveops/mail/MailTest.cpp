/*
 * Follows mail from the back office, or straight from the store, into the inbox and on to the
 * player's balance, and checks that a mail pays once wherever the way is cut. Mail for everyone
 * lies under kShared, and the player's own under roleId as SelfMailData; MailData under roleId
 * holds the statuses, which tell what was received. A receipt touches a mark in the device's
 * preferences, the status in the store and the goods, and the failure tests stop it between these.
 */
#include "tests/liveops/mail/MailTest.h"

#include <fmt/format.h>

#include <limits>

#include "engine/net/Form.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/save/CloudCheck.h"
#include "framework/save/ServerBackData.h"
#include "level/inventory/ItemComponent.h"
#include "platform/cloud/AESEncryption.h"
#include "platform/cloud/ApiPath.h"
#include "platform/cloud/HttpUtils.h"
#include "shop/store/StoreConf.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ScriptedBackend.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(MailTest, MailFromTheBackOfficeArrivesAndPaysOnce) {
    Play("back-office MailBackStage");
    Fill("mailname", "70032");
    Fill("des", "70033");
    Fill("item", "1002,5");
    Send("发布成功");
    Choose("target", "指定玩家");
    Fill("roleid", "somebody-else");
    Send("发布成功");
    Fill("roleid", roleId);
    Fill("item", "1002,20");
    Send("发布成功");
    Choose("target", "补单邮件");
    Fill("roleid", roleId);
    Choose("storeid", "3:");
    Fill("item", "1002,999");
    Send("发布成功");

    Play("restart\nhub\nsee btnMail/red");
    ASSERT_EQ(Inbox().size(), 3U);
    // The re-issue counts as the first purchase of its product, which is doubled; the mail's own items are not used.
    const int bought = 2 * StoreConfMgr::Instance().Find(3)->HeadlineCount();
    // The latest mail pays first: the re-issue, then the 20 for this player, then the 5 sent to
    // everyone before a target was chosen. The mail for somebody else never turns up.
    for (const int total : {bought, bought + 20, bought + 20 + 5}) {
        ReceiveFirst();
        EXPECT_EQ(Gained(), total);
    }
    Play("gone btnMail/red\nrestart\nhub\ntap MainWin/btnMail\ntap MailCell#0\nsee objDel\ngone objGet");
    Play("tap objDel\nhub\nrestart\nhub");
    EXPECT_EQ(Inbox().size(), 2U);
    EXPECT_EQ(Gained(), bought + 25);

    // The account's other device has what they paid, and shows the two that are left as received.
    MoveToASecondDevice();
    ASSERT_EQ(Inbox().size(), 2U);
    for (const int row : {0, 1}) {
        Play(fmt::format("tap MainWin/btnMail\ntap MailCell#{}\nsee objDel\ngone objGet\nhub", row));
    }
    EXPECT_EQ(Gained(), bought + 25);
}

TEST_F(MailTest, ASecondDeviceOfTheAccountSeesThatAMailWasReceived) {
    Publish({Letter(1)});
    ReceiveFirst();
    MoveToASecondDevice();
    Play("tap MainWin/btnMail\ntap MailCell#0\nsee objDel\ngone objGet");
    EXPECT_EQ(Gained(), 5);
}

TEST_F(MailTest, TheInboxTakesOnlyWhatIsMeantForThePlayerAndKeepsItAWeek) {
    MailDataList mails;
    for (int id = 1; id <= 8; ++id) {
        mails.push_back(Letter(id));
    }
    // At noon on 5 March mail 2 has expired, mail 3 is not yet sent, mail 4 has no readable time
    // and mail 5 is another player's. Mails 6 and 7 differ only in where their window for the
    // account's creation ends; this account was made after the first end and before the second.
    // Mail 8 carries nothing and still enters.
    mails[1].validEndTime = 20260304000000;
    mails[2].sendTime = "20260306000000";
    mails[3].sendTime = "soon";
    mails[4].roleId = "somebody-else";
    mails[5].creatUserStartTime = mails[6].creatUserStartTime = 20260101000000;
    mails[5].creatUserEndTime = 20260201000000;
    mails[6].creatUserEndTime = 20260401000000;
    mails[7].itemIds = mails[7].itemNums = {};
    Publish(mails);
    EXPECT_THAT(Inbox(), ElementsAre(8, 7, 1));

    // Mail 8 has no goods, so opening it is enough to have it read, and it moves behind the unread
    // ones. Two days later mail 3 is due and comes in.
    Play(
        "tap MainWin/btnMail\ntext MailCell#0/txtTime 今天\ntap MailCell#0\nsee objDel\nhub\nclose\nclock "
        "+172800\nhub");
    EXPECT_THAT(Inbox(), ElementsAre(7, 3, 1, 8));
    // This leads to noon on 13 March. Mails 1, 7 and 8 came in eight days before and are gone.
    // Mail 3 was sent seven and a half days before but came in only six days before, so the week
    // runs from its arrival.
    Play("tap MainWin/btnMail\ntext MailCell#0/txtTime 3-5\nclose\nclock +518400\nhub");
    EXPECT_THAT(Inbox(), ElementsAre(3));
}

TEST_F(MailTest, AWriteThatTheStoreDoesNotGrantGrantsNothingAndCanBeRepeated) {
    Publish({Letter(1)});
    FakeServer& server = FakeServer::Install();
    // The mark names the mail and the account, so that accounts sharing a device do not take up
    // each other's receipts.
    const std::string mark = "mailreceiving_1_" + HttpUtils::OpenId(roleId);
    Play("tap MainWin/btnMail\ntap MailCell#0");
    // A server error, an empty body and JSON cut before its closing brace are no grant, even where
    // the cut text says code 0. Only the last answer is a well-formed refusal.
    for (const HttpResponse& answer :
         {HttpResponse{.status = 500}, HttpResponse{.status = 200},
          HttpResponse{.status = 200, .body = R"({"code":"0")"}, HttpResponse{.status = 200, .body = R"({"code":"1")"},
          HttpResponse{.status = 200, .body = R"({"code":"1","message":"busy"})"}}) {
        SCOPED_TRACE(answer.body);
        server.answer = answer;
        Play("tap objGet\ntext AlertTip 领取失败，请稍后再试\ngone AlertTip");
        EXPECT_EQ(Gained(), 0);
        EXPECT_TRUE(Preferences::HasKey(mark)) << "the store may yet have heard of the receipt";
    }
    server.answer = {.status = 200, .body = R"({"code":"0"})"};
    Play("tap objGet\nuntil DisplayItemWin");
    EXPECT_EQ(Gained(), 5);
    EXPECT_FALSE(Preferences::HasKey(mark));
}

TEST_F(MailTest, WhereTheStoreDidNotTakeAReceiptTheNextStartPaysItOnce) {
    Publish({Letter(1)});
    ScriptedBackend::Install(driver.Options().engine.profile, [](const HttpRequest& request) {
        return request.url == ApiPath::SaveData ? std::optional(HttpResponse{.status = 200, .body = R"({"code":)"})
                                                : std::nullopt;
    });
    Play("tap MainWin/btnMail\ntap MailCell#0\ntap objGet\ntext AlertTip 领取失败，请稍后再试\nrestart\nhub");
    // The store has no word of the receipt, so the start pays nothing by itself and leaves the
    // mail to be received again.
    EXPECT_EQ(Gained(), 0);
    ReceiveFirst();
    Play("restart\nhub");
    EXPECT_EQ(Gained(), 5);
}

TEST_F(MailTest, StatusesThatTheStoreDidNotTakeGoWithTheNextUpload) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    Store(kShared, "MailData", MailRecords::Encode(MailDataList{Letter(1)}).value());
    Play("kill\nlaunch");
    bool failing = true;
    ScriptedBackend::Install(driver.Options().engine.profile, [&failing](const HttpRequest& request) {
        return failing && request.url == ApiPath::SaveData
                   ? std::optional(HttpResponse{.status = 200, .body = R"({"code":"0")"})
                   : std::nullopt;
    });
    Play("login\nhub");
    failing = false;
    // Opening and leaving the list is enough. No mail is received here, so the status found below
    // is the one left over from the login.
    Play("tap MainWin/btnMail\nhub");
    const std::optional<MailStatusList> statuses = MailRecords::DecodeStatuses(Stored(roleId, "MailData"));
    ASSERT_TRUE(statuses);
    EXPECT_THAT(*statuses, testing::Contains(testing::Field(&MailStatus::id, 1)));
}

TEST_F(MailTest, AReceiptThatTheGameDiedInIsPaidOnceWhereTheStoreHeardOfIt) {
    // The device saved its mark of the receipt; the store has the mail as read, or never heard of the receipt.
    for (const bool heard : {true, false}) {
        SCOPED_TRACE(heard);
        Publish({Letter(1)});
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        Store(roleId, "MailData", MailRecords::Encode(MailStatusList{{1, heard, false, "20260305110000"}}).value());
        // A mark beside a read status means that the goods are still owed, so the start pays 5.
        // Beside an unread status the start only drops the mark, and the mail can be received as
        // usual. This mark names no account and is taken up all the same.
        Play("set mailreceiving_1 1\nrestart\nhub");
        EXPECT_EQ(Gained(), heard ? 5 : 0);
        Play("restart\nhub");
        EXPECT_FALSE(Preferences::HasKey("mailreceiving_1"));
        EXPECT_EQ(Gained(), heard ? 5 : 0);
        if (!heard) {
            ReceiveFirst();
            EXPECT_EQ(Gained(), 5);
        }
        // Gained counts from diamonds, so the next round starts from 0 again.
        diamonds = ItemComponent::Instance().Got();
    }
}

TEST_F(MailTest, AReceiptThatTheGameDiedInIsPaidToItsOwnAccountOnlyOnASharedDevice) {
    // Another account of the device had received the mail before.
    constexpr const char* kOther = "OTHER1";
    Publish({Letter(1)});
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    Store(kOther, "MailData", MailRecords::Encode(MailStatusList{{1, true, false, "20260305110000"}}).value());

    // The store hears of this account's receipt, and the game dies before its goods are on the disk.
    Play("backend-late 1\ntap MainWin/btnMail\ntap MailCell#0\ntap objGet");
    {
        Database rival(driver.Options().engine.profile / "preferences.db");
        // This second connection holds SQLite's write lock, so the game has the 5 diamonds in
        // memory but cannot commit them. The kill has to come inside this block: once the lock is
        // released, the goods could still reach the disk.
        rival.Run("BEGIN IMMEDIATE");
        driver.Until([this] { return Gained() == 5; }, "the receipt");
        driver.Kill();
    }
    driver.log().TakeErrors();
    Play("backend-late 0");

    const auto logInAs = [this](const std::string& account) {
        Play("launch");
        // The account is changed after the launch and before the login, which takes up the current
        // one.
        HostStore::Account current = Host().Store().CurrentAccount();
        current.id = account;
        Host().Store().Save(current);
        Play("login\nhub");
        EXPECT_EQ(PlayerBaseData::Instance().RoleId(), account);
    };
    // The other account goes first because its status also says read: a mark without an owner
    // would pay it here and be used up.
    logInAs(kOther);
    EXPECT_EQ(Gained(), 0) << "the other account has had the mail";
    logInAs(roleId);
    EXPECT_EQ(Gained(), 5);
    Play("restart\nhub");
    EXPECT_EQ(Gained(), 5);
}

TEST_F(MailTest, MalformedListsAreTakenAsEmpty) {
    const auto sealed = [](const std::string& json) {
        return AESEncryption::AesEncryptor_Hex(json, GameStartConfigs::Instance().cipherKey).value();
    };
    // A mail that would be sound but for one number, which its field would wrap or round into one that it holds.
    const auto withNumbers = [&sealed](std::string_view id, std::string_view count) {
        return sealed(fmt::format(R"({{"datas":[{{"id":{},"itemIds":[1002],"itemNums":[{}],"sendTime":"0",)"
                                  R"("validEndTime":99999999999999}}]}})",
                                  id, count));
    };
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    Store(roleId, "SelfMailData", MailRecords::Encode(MailDataList{Letter(9)}).value());
    // The first four are no hex, an entry that is no object, an id that is text and a list that is
    // an object. The numbers would pass if they were converted carelessly: 4294967301 wraps to 5
    // in 32 bits, 1.5 is cut to 1, and 18446744073709551615 wraps to -1 in 64 bits. Mail 9 shows
    // that the player's own list is read regardless.
    for (const std::string& garbage :
         {std::string("zz"), sealed(R"({"datas":[7]})"), sealed(R"({"datas":[{"id":"x"}]})"), sealed(R"({"datas":{}})"),
          withNumbers("1", "4294967301"), withNumbers("1", "1.5"), withNumbers("18446744073709551615", "1")}) {
        Store(kShared, "MailData", garbage);
        Play("restart\nhub");
        EXPECT_THAT(Inbox(), ElementsAre(9));
    }
    EXPECT_EQ(Gained(), 0);
    // The same text with numbers that fit is taken, so the numbers alone were the reason above.
    Store(kShared, "MailData", withNumbers("1", "5"));
    Play("restart\nhub");
    EXPECT_THAT(Inbox(), ElementsAre(9, 1));
}

TEST_F(MailTest, AGrantBeyondTheLargestBalanceFillsItAndTurnsNothingNegative) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    MailDataList mails{Letter(1), Letter(2), Letter(3)};
    for (MailData& mail : mails) {
        mail.itemIds = {1001, 1002, 3101};
        mail.itemNums = {CloudCheck::kLargestCount, CloudCheck::kLargestCount, CloudCheck::kLargestCount};
    }
    Publish(mails);
    for (std::size_t i = 0; i < mails.size(); ++i) {
        ReceiveFirst();
    }
    EXPECT_EQ(ItemComponent::Instance().Gold(), kLargest);
    EXPECT_EQ(ItemComponent::Instance().Got(), kLargest);
    // Ten of item 3101 become one of item 1, so fewer than ten are left over. A pile filled to
    // 2147483647 makes 214748364 whole items.
    EXPECT_THAT(ItemComponent::Instance().GetItemNum(3101), testing::AllOf(testing::Ge(0), testing::Lt(10)));
    EXPECT_GT(ItemComponent::Instance().GetItemNum(1), kLargest / 10 - 1) << "the pieces made whole items";
}

TEST_F(MailTest, DamagedStatusesAreNotStoredOver) {
    // Unreadable statuses are not the same as none. Fresh ones written over them would forget
    // which mails were received, and those could be paid again, so the inbox stays empty instead.
    Store(roleId, "MailData", "damaged");
    Publish({Letter(1)});
    Play("tap MainWin/btnMail\nsee objNull\nhub");
    EXPECT_EQ(Stored(roleId, "MailData"), "damaged");
}

TEST_F(MailTest, ARefusedReadOfThePlayersMailIsNoneOfItAndWritesNothingOver) {
    Publish({Letter(1)});
    ReceiveFirst();
    const std::string statuses = Stored(roleId, "MailData");
    const std::string openId = HttpUtils::OpenId(roleId);
    bool refusing = false;
    // Both answers carry empty lists, which would pass for a player without mail if the code were
    // not checked: one has a refusing code, the other has none.
    for (const char* refusal : {R"({"code":"1","message":"busy","data":{"MailData":"","SelfMailData":""}})",
                                R"({"data":{"MailData":"","SelfMailData":""}})"}) {
        SCOPED_TRACE(refusal);
        Play("kill\nlaunch");
        refusing = true;
        // Only reads for this account are refused, and not that of its save, so the login succeeds
        // and the shared list still arrives. Shown without its status, mail 1 would look unread
        // and could pay twice; hence the empty inbox.
        ScriptedBackend::Install(
            driver.Options().engine.profile,
            [&refusing, &openId, refusal](const HttpRequest& request) -> std::optional<HttpResponse> {
                auto form = DecodeForm(request.body);
                if (!refusing || request.url != ApiPath::GetData || form["open_id"] != openId ||
                    form["key"] == "PlayerSaveData") {
                    return std::nullopt;
                }
                return HttpResponse{.status = 200, .body = refusal};
            });
        Play("login\nhub\ntap MainWin/btnMail\nsee objNull\nhub");
        EXPECT_THAT(Inbox(), IsEmpty());
        refusing = false;
        EXPECT_EQ(Stored(roleId, "MailData"), statuses);
    }
    Play("restart\nhub");
    EXPECT_THAT(Inbox(), ElementsAre(1));
    EXPECT_TRUE(MailCompontent::Instance().IsRead(MailCompontent::Instance().acceptMail().at(0)));
    EXPECT_EQ(Gained(), 5);
}

TEST_F(MailTest, TheBackOfficeRefusesABadForm) {
    Play("back-office MailBackStage");
    Send("邮件名称不能为空");
    Fill("mailname", "70032");
    Send("邮件内容不能为空");
    Fill("des", "70033");
    Fill("item", "1001,100;1002");
    Send("道具填写格式错误");
    Choose("target", "补单邮件");
    Send("指定玩家邮件请填写玩家id");
    Fill("roleid", roleId);
    // The digits have the form of a time, but February has no 31st day.
    Fill("validendtime", "20260231000000");
    Send("请正确填写有效结束时间");
    Fill("item", "");
    Send("道具填写格式错误");

    // Nor does the next sound form go to the player of those that were refused.
    Fill("item", "1002,5");
    Fill("validendtime", "20260331000000");
    Fill("roleid", "somebody-else");
    Send("发布成功");
    EXPECT_EQ(Stored(roleId, "SelfMailData"), "");
}

TEST_F(MailTest, TheBackOfficeWritesOnlyAListThatItHasReadFromThatAccount) {
    Store(kShared, "MailData", "damaged");
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    Store("one", "SelfMailData", MailRecords::Encode(MailDataList{Letter(1), Letter(2)}).value());
    Play("back-office MailBackStage");
    Fill("mailname", "70032");
    Fill("des", "70033");
    // The list could not be read, and a new one in its place would drop whatever it held.
    Send("请先获取邮件");
    EXPECT_EQ(Stored(kShared, "MailData"), "damaged");

    Choose("target", "指定玩家");
    Fill("roleid", "one");
    Play("tap btnGet");
    // The list on screen is still that of "one". A deletion now would store what remains of it
    // under "two", so the changed id calls for a new read.
    Fill("roleid", "two");
    Play("tap btnDel\ntap btnSure\ntext AlertTip 请先获取邮件\ngone AlertTip");
    EXPECT_EQ(Stored("two", "SelfMailData"), "");

    // With the id set back, the list read before fits its account again, and no second read is
    // needed.
    Fill("roleid", "one");
    Play("tap btnDel\ntap btnSure\ntext AlertTip 删除成功");
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const MailDataList left = MailRecords::DecodeMails(Stored("one", "SelfMailData")).value();
    EXPECT_THAT(left, ElementsAre(testing::Field(&MailData::id, 2)));
}

}  // namespace
}  // namespace bellhop
