#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/net/Form.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/save/CloudCheck.h"
#include "framework/time/TimeUtils.h"
#include "level/inventory/ItemConf.h"
#include "platform/cloud/AESEncryption.h"
#include "platform/cloud/ApiPath.h"
#include "tests/liveops/mail/MailTest.h"
#include "tests/support/ScriptedBackend.h"
#include "ui/items/DisplayItemWin.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr int kBound = CloudCheck::kLargestCount;
/// The longest value that a save carries within the store's limit on a request: the envelope around the value takes
/// some hundred bytes, and the request is hex of it.
constexpr std::size_t kLongestStored = ServerBackData::MaxValueBytes - 256;
constexpr int kUnlimitedEnergy = 1004;
constexpr int kTimedBooster = 4001;
/// Items that give nothing but themselves, as many as the reward window shows.
const std::vector<int> kTwelveItems{1, 2, 3, 4, 5, 6, 10, 1001, 1002, 1003, 1101, 3101};

std::string Sealed(const std::string& json) {
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    return AESEncryption::AesEncryptor_Hex(json, GameStartConfigs::Instance().cipherKey).value();
}

std::string Sealed(const MailDataList& mails) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    return MailRecords::Encode(mails).value();
}

/// A list of the shortest mails that enter an inbox, each of one diamond, as many as one read takes, or `most`. The ids
/// are the longest, from the lowest up, so that each status that they make is as long as any.
std::string FullList(std::int64_t firstId, std::size_t most = std::numeric_limits<std::size_t>::max()) {
    std::vector<std::string> mails;
    std::size_t bytes = 0;
    // Sealed, each byte of the JSON takes two digits.
    for (std::int64_t id = firstId; 2 * bytes < kLongestStored && mails.size() < most; ++id) {
        bytes += mails
                     .emplace_back(fmt::format(R"({{"id":{},"itemIds":[1002],"itemNums":[1],"sendTime":"0",)"
                                               R"("validEndTime":99999999999999}})",
                                               id))
                     .size() +
                 1;
    }
    for (;; mails.pop_back()) {
        if (std::string sealed = Sealed(fmt::format(R"({{"datas":[{}]}})", fmt::join(mails, ",")));
            sealed.size() <= kLongestStored) {
            return sealed;
        }
    }
}

/// The statuses of mails that no list holds, as many as one read takes.
std::string StaleStatuses() {
    // Each takes 86 bytes of JSON, and two digits a byte once sealed.
    constexpr std::size_t kStatusBytes = 86;
    MailStatusList statuses(kLongestStored / 2 / kStatusBytes);
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        statuses[i] = {.id = std::numeric_limits<std::int64_t>::max() - static_cast<std::int64_t>(i),
                       .acceptTime = "20260301000000"};
    }
    for (;; statuses.pop_back()) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        if (std::string sealed = MailRecords::Encode(statuses).value(); sealed.size() <= kLongestStored) {
            return sealed;
        }
    }
}

TEST_F(MailTest, AMailGivesOnlyWhatTheGameMayHold) {
    struct Case {
        const char* what;
        std::vector<int> ids;
        std::vector<int> nums;
        int storeid = 0;
    };
    std::vector<int> thirteen = kTwelveItems;
    thirteen.push_back(3102);
    // The first ones are paid.
    const std::vector<Case> paid{
        {"at the bound", {1002}, {kBound}},
        {"entries of one item, merged", {1001, 1001, 1001}, {1, 2, 3}},
        {"unlimited energy for an hour", {kUnlimitedEnergy}, {60}},
        {"as many items as the reward window shows", kTwelveItems, std::vector<int>(12, 1)},
    };
    const std::vector<Case> refused{
        {"above the bound, once merged", {1002, 1002}, {kBound, 1}},
        {"below zero", {1002}, {-1}},
        {"below zero, hidden in a sum", {1002, 1002}, {5, -3}},
        {"an item that the tables do not know", {424242}, {1}},
        {"an item without a count", {1002, 1001}, {5}},
        {"a store row that the tables do not know", {1002}, {5}, 424242},
        {"unlimited energy past any clock", {kUnlimitedEnergy}, {kBound}},
        {"a timed booster past any clock", {kTimedBooster}, {kBound}},
        {"more items than the reward window shows", thirteen, std::vector<int>(13, 1)},
    };
    MailDataList mails;
    for (const std::vector<Case>* cases : {&paid, &refused}) {
        for (const Case& c : *cases) {
            MailData& mail = mails.emplace_back(Letter(std::ssize(mails) + 1));
            mail.itemIds = c.ids;
            mail.itemNums = c.nums;
            mail.storeid = c.storeid;
        }
    }
    Publish(mails);
    EXPECT_THAT(Inbox(), ElementsAre(4, 3, 2, 1));
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_TRUE(driver.log().Contains(fmt::format("Mail {} is refused", paid.size() + i + 1))) << refused[i].what;
    }

    const int gold = ItemComponent::Instance().Gold();
    Play("tap MainWin/btnMail\ntap MailCell#2\nsee objGet");
    EXPECT_THAT(FindNodes("MailDetailWin/zsvItemList/Viewport/Content/Item"), SizeIs(1)) << "merged into one";
    Play("hub");
    for (std::size_t i = 0; i < paid.size(); ++i) {
        ReceiveFirst();
    }
    EXPECT_EQ(ItemComponent::Instance().Got(),
              std::min<std::int64_t>(std::int64_t{diamonds} + kBound + 1, std::numeric_limits<int>::max()));
    EXPECT_EQ(ItemComponent::Instance().Gold(), gold + 7);
}

TEST_F(MailTest, TheBackOfficeRefusesWhatTheGameWould) {
    const auto send = [this](const std::string& item, std::string_view answer) {
        // A new form each time, as a field keeps what follows the caret of a tap.
        Play("back-office MailBackStage");
        Fill("mailname", "70032");
        Fill("des", "70033");
        Fill("item", item);
        Send(answer);
    };
    const std::string tooMany = fmt::format("{},1;3102,1", fmt::join(kTwelveItems, ",1;"));
    for (const std::string& item : {fmt::format("1002,{};1002,1", kBound), std::string("424242,1"),
                                    std::string("1002,-1"), fmt::format("{},{}", kUnlimitedEnergy, kBound), tooMany}) {
        SCOPED_TRACE(item);
        send(item, "道具超出游戏可发放的范围");
    }
    send(fmt::format("1002,{}", kBound), "发布成功");

    // Nor does a list take more mail than a player's statuses cover.
    Store(kShared, "MailData", FullList(1));
    Play("tap btnGet");
    Send("邮件过多，请先删除旧邮件");
}

TEST_F(MailTest, OfMailsWithOneIdOnlyTheFirstShows) {
    MailDataList shared{Letter(1), Letter(1), Letter(2)};
    shared[1].itemNums = {20};
    MailDataList own{Letter(2)};
    own[0].itemNums = {30};
    Store(roleId, "SelfMailData", Sealed(own));
    Publish(shared);
    EXPECT_THAT(Inbox(), ElementsAre(2, 1));
    EXPECT_TRUE(driver.log().Contains("A second mail has the id 1"));
    ReceiveFirst();
    ReceiveFirst();
    EXPECT_EQ(Gained(), 10);
}

TEST_F(MailTest, FullListsShowAsManyMailsAsTheStatusesCoverAndPayWhateverStatusesCameBefore) {
    // The statuses fill a read with mails that are gone, and each list of mail fills one.
    Store(roleId, "MailData", StaleStatuses());
    Store(kShared, "MailData", FullList(std::numeric_limits<std::int64_t>::min()));
    Store(roleId, "SelfMailData", FullList(std::numeric_limits<std::int64_t>::min() / 2));

    std::size_t upload = 0;
    Play("kill\nlaunch");
    ScriptedBackend::Install(driver.Options().engine.profile, [&upload](const HttpRequest& request) {
        const std::optional<JsonFields::Json> envelope = JsonFields::ParseObject(
            AESEncryption::AesDecryptor_Hex(DecodeForm(request.body)["data"], GameStartConfigs::Instance().cipherKey));
        if (request.url == ApiPath::SaveData && envelope && envelope->value("key", "") == "MailData") {
            upload = std::max(upload, request.body.size());
        }
        return std::optional<HttpResponse>();
    });
    Play("login\nhub");
    ASSERT_THAT(Inbox(), SizeIs(MailRecords::kMostMails));
    EXPECT_TRUE(driver.log().Contains("mails are left out"));
    ReceiveFirst();
    EXPECT_EQ(Gained(), 1);
    EXPECT_GT(upload, 0U);
    EXPECT_LT(upload, ServerBackData::MaxRequestBytes);
    std::printf("The statuses of a full list took an upload of %zu bytes\n", upload);

    Play("restart\nhub");
    EXPECT_THAT(Inbox(), SizeIs(MailRecords::kMostMails));
    EXPECT_TRUE(MailCompontent::Instance().IsRead(MailCompontent::Instance().acceptMail().back()));
    ReceiveFirst();
    EXPECT_EQ(Gained(), 2);
}

/// The largest mail: entries of the twelve items, one of each at a time, as many as one read takes.
MailData LargestMail(std::int64_t id) {
    MailData mail = Letter(id);
    // Sealed, each entry takes about ten digits.
    const std::size_t entries = kLongestStored / 10;
    mail.itemIds.resize(entries);
    mail.itemNums.assign(entries, 1);
    for (std::size_t i = 0; i < entries; ++i) {
        mail.itemIds[i] = kTwelveItems[i % kTwelveItems.size()];
    }
    for (std::size_t size = Sealed(MailDataList{mail}).size(); size > kLongestStored;
         size = Sealed(MailDataList{mail}).size()) {
        const std::size_t cut = (size - kLongestStored) / 10 + 1;
        mail.itemIds.resize(mail.itemIds.size() - cut);
        mail.itemNums.resize(mail.itemIds.size());
    }
    return mail;
}

// Prints what the largest list and mail cost in each frame; the figures are in the docs.
TEST_F(MailTest, TheLargestListAndMailOpenAndPay) {
    const MailData largest = LargestMail(1);
    Store(kShared, "MailData", FullList(std::numeric_limits<std::int64_t>::min(), MailRecords::kMostMails - 1));
    Store(roleId, "SelfMailData", Sealed(MailDataList{largest}));
    double worst = 0;
    driver.onFrame = [this, &worst] { worst = std::max(worst, driver.LogicSeconds()); };
    const auto measure = [this, &worst](const char* what, std::string_view steps) {
        worst = 0;
        Play(steps);
        std::printf("%s: the longest frame's logic took %.2f ms\n", what, worst * 1000);
    };
    measure("start", "restart\nhub");
    ASSERT_THAT(Inbox(), SizeIs(MailRecords::kMostMails));
    ASSERT_EQ(Inbox().front(), 1);
    measure("the mail list opens", "tap MainWin/btnMail\nsee MailCell#0\nwait 1");
    measure("the mail opens", "tap MailCell#0\nsee objGet\nwait 1");
    EXPECT_THAT(FindNodes("MailDetailWin/zsvItemList/Viewport/Content/Item"), SizeIs(kTwelveItems.size()));
    measure("the mail is received", "tap objGet\nuntil DisplayItemWin\nwait 1");
    EXPECT_THAT(RewardsShown(), SizeIs(kTwelveItems.size()));
    measure("the reward window is open", "wait 1");
    measure("back in the mail", "tap DisplayItemWin/btnClose\ngone DisplayItemWin\nsee objDel\nwait 1");
    driver.onFrame = {};
    EXPECT_EQ(Gained(), std::ranges::count(largest.itemIds, 1002));
}

TEST_F(MailTest, AMailAcceptedAtNoTimeThatAClockReadsIsTakenAsAcceptedNow) {
    // Such a time would also make the statuses longer than any upload.
    const std::string never(CloudCheck::kLongTextBytes, '9');
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    Store(roleId, "MailData", MailRecords::Encode(MailStatusList{{1, false, false, never}}).value());
    Publish({Letter(1)});
    EXPECT_THAT(Inbox(), ElementsAre(1));
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const MailStatusList stored = MailRecords::DecodeStatuses(Stored(roleId, "MailData")).value();
    ASSERT_THAT(stored, SizeIs(1));
    EXPECT_TRUE(TimeUtils::TryParse(stored[0].acceptTime));
    Play("clock +691200\nrestart\nhub");
    EXPECT_THAT(Inbox(), testing::IsEmpty()) << "kept a week";
}

TEST_F(MailTest, TheRewardWindowShowsTheMostItemsOfAMailOnTheScreen) {
    std::vector<int> ids;
    for (const ItemConf& item : ItemConfMgr::Instance().GetAllModel()) {
        ids.push_back(item.id);
    }
    ids.resize(DisplayItemWin::kMostItems);
    DisplayItemWin::Open(ids, std::vector<int>(ids.size(), 1));
    Play("until DisplayItemWin\nwait 1");
    const std::vector<Node*> views = FindNodes("DisplayItemWin/DisPlayItem");
    ASSERT_THAT(views, SizeIs(DisplayItemWin::kMostItems));
    for (const Node* view : views) {
        const Rect rect = view->WorldRect();
        EXPECT_GE(rect.min.x, -960.0F);
        EXPECT_LE(rect.max.x, 960.0F);
    }
}

}  // namespace
}  // namespace bellhop
