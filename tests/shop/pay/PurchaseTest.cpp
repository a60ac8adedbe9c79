#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "app/wiring/StandIns.h"
#include "engine/core/Time.h"
#include "engine/net/Form.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "platform/cloud/ApiPath.h"
#include "platform/sdk/HostProtocol.h"
#include "platform/sdk/QEVSDKCallBack.h"
#include "platform/sdk/SDKMgr.h"
#include "playtest/driver/Widgets.h"
#include "standin/backend/LocalTransport.h"
#include "tests/support/FakeServer.h"
#include "tests/support/PlatformTest.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

class PurchaseTest : public PlatformTest {
protected:
    PurchaseTest() { Play("include saves/early\nset diamonds 0"); }

    /// Logs in and notes every "OnPayEnd" of this run: the product's id, negative for a failure.
    void LogIn(LoginAs who = LoginAs::Account) {
        driver.EnsurePlaying(who);
        driver.Wait(3);
        const auto note = [this](const Args& args) {
            payEnds.push_back(args.Get<int>(1) * (args.Get<bool>(0) ? 1 : -1));
        };
        EvtManager::Instance().AddListener(EvtName::OnPayEnd, {kUnowned, note});
    }

    /// Restarts and takes whatever the hub offers to re-issue.
    void RestartAndReissue() {
        Play("restart\nwait 5");
        if (WindowMgr::Instance().HasShow(WinName::SurePop)) {
            Play("tap SurePopWin/btnSure");
        }
    }

    /// Hears the host's list of unfinished payments, accepts the re-issue and waits for its rewards on screen.
    void AcceptReissueOf(const std::string& historyPays) {
        SDKMgr::Instance().OnHistoryPayBack(historyPays);
        ASSERT_TRUE(SDKMgr::Instance().CheckHistoryPayData());
        Play("tap SurePopWin/btnSure\nuntil DisplayItemWin\nwait 0.5");
    }

    static void Buy(int product) { SDKMgr::Instance().Pay(product); }
    static int Diamonds() { return ItemComponent::Instance().Got(); }
    static bool ScreenIsFree() { return WindowMgr::Instance().CanClick(); }
    static std::size_t OrdersOwed() { return Host().Store().UnfinishedOrders().size(); }

    std::vector<int> payEnds;
};

TEST_F(PurchaseTest, AGuestBindsKeepsTheAccountAndThenBuysWithTheFirstPurchaseDoubled) {
    LogIn(LoginAs::Guest);
    const std::string account = PlayerBaseData::Instance().RoleId();
    Buy(kDoubledProduct);
    Play("tap HostBind/btnOk\nwait 0.5");
    EXPECT_TRUE(Reports("init_order").empty());
    EXPECT_EQ(PlayerBaseData::Instance().RoleId(), account);

    for (const int expected : {120, 180}) {
        Buy(kDoubledProduct);
        Play("tap HostPay/btnOk\nwait 0.5");
        EXPECT_EQ(Diamonds(), expected);
    }
    EXPECT_EQ(payEnds, (std::vector{kDoubledProduct, kDoubledProduct}));
    EXPECT_EQ(GlobCompontents::Instance().GetTotalConsumRMB(), 12);
    EXPECT_EQ(OrdersOwed(), 0U);
    for (const char* event : {"init_order", "payment"}) {
        EXPECT_EQ(Reports(event).at(0).at("is_first"), true);
        EXPECT_EQ(Reports(event).at(1).at("is_first"), false);
    }
}

TEST_F(PurchaseTest, CancellingAndFailingGrantNothingAndFreeTheScreen) {
    LogIn();
    for (const char* button : {"HostPay/btnCancel", "HostPay/btnFail"}) {
        Buy(kPlainProduct);
        Buy(kDoubledProduct);
        EXPECT_FALSE(ScreenIsFree());
        driver.Tap(button);
        driver.Wait(0.5);
        EXPECT_TRUE(ScreenIsFree());
    }
    EXPECT_EQ(payEnds, (std::vector{-kPlainProduct, -kPlainProduct}));
    EXPECT_EQ(Reports("payment_fail").size(), 2U);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(PurchaseTest, ALateAndRepeatedAnswerGrantsOnceAlsoAfterARestart) {
    Play("host pay twice 12");
    LogIn();
    Buy(kPlainProduct);
    driver.Wait(11);
    EXPECT_TRUE(ScreenIsFree());
    const std::string order = Host().Store().UnfinishedOrders().at(0).id;
    driver.Wait(2);
    EXPECT_EQ(payEnds, std::vector{kPlainProduct});

    RestartAndReissue();
    QEVSDKCallBack::Instance().Receive("OnPayBack",
                                       fmt::format(R"({{"code":"Success","msg":"9002","orderid":"{}"}})", order));
    EXPECT_EQ(Diamonds(), 10);
}

TEST_F(PurchaseTest, ARepeatedSuccessThatNamesNoOrderGrantsOnceAndALateOneIsDeliveredOnce) {
    const auto answerNamingNoOrder = [] {
        QEVSDKCallBack::Instance().Receive("OnPayBack", R"({"code":"Success","msg":"9002","orderid":""})");
    };
    // The host answers without the order's id, again a second later, and once more after the next login.
    Play("host pay repeat");
    LogIn();
    Buy(kPlainProduct);
    driver.Wait(2);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(payEnds, std::vector{kPlainProduct});
    EXPECT_TRUE(ScreenIsFree());
    RestartAndReissue();
    EXPECT_EQ(Diamonds(), 10);

    // The game dies once the host has the payment and before its answer.
    const auto payAndDie = [this](std::string_view outcome) {
        Play(fmt::format("host pay {}", outcome));
        Buy(kPlainProduct);
        driver.Until([] { return OrdersOwed() == 1; }, "the payment");
        driver.Kill();
    };
    // The answer comes after the restart, twice, while the host lists the order as unfinished.
    payAndDie("lost");
    Play("restart\nuntil SurePopWin");
    answerNamingNoOrder();
    answerNamingNoOrder();
    EXPECT_EQ(Diamonds(), 20);
    Play("tap SurePopWin/btnSure\nwait 1");
    EXPECT_EQ(Diamonds(), 20) << "the re-issue no longer holds it";
    // The host took the report for the last order that it announced; this answer came from the test.
    Host().Store().FinishOrder(Host().Store().UnfinishedOrders().at(0).id);

    // A host that repeats itself does so as the game logs in, and the re-issue brings the order once.
    payAndDie("repeat 5");
    RestartAndReissue();
    EXPECT_EQ(Diamonds(), 30);
    EXPECT_EQ(OrdersOwed(), 0U);
    RestartAndReissue();
    EXPECT_EQ(Diamonds(), 30);

    // Nor does a late answer deliver what the re-issue has.
    payAndDie("lost");
    RestartAndReissue();
    EXPECT_EQ(Diamonds(), 40);
    answerNamingNoOrder();
    EXPECT_EQ(Diamonds(), 40);
}

TEST_F(PurchaseTest, ALateAnswerCountsAsAnsweredSoThatItsRepeatWithoutAnIdIsRefused) {
    // Two orders of one product are paid, and the game dies each time before the answer.
    LogIn();
    Play("host pay lost");
    for (std::size_t paid = 1; paid <= 2; ++paid) {
        Buy(kPlainProduct);
        driver.Until([paid] { return OrdersOwed() == paid; }, "the payment");
        Play("restart\nuntil SurePopWin");
    }
    // The first order's answer comes late, then again without its id; the host still lists the other order.
    const std::string first = Host().Store().UnfinishedOrders().at(0).id;
    QEVSDKCallBack::Instance().Receive("OnPayBack",
                                       fmt::format(R"({{"code":"Success","msg":"9002","orderid":"{}"}})", first));
    QEVSDKCallBack::Instance().Receive("OnPayBack", R"({"code":"Success","msg":"9002","orderid":""})");
    EXPECT_EQ(Diamonds(), 10);
    // The re-issue brings the other order, once.
    Play("tap SurePopWin/btnSure\nwait 1");
    EXPECT_EQ(Diamonds(), 20);
}

TEST_F(PurchaseTest, ALateAnswerBeforeTheSaveIsDownloadedIsLeftToTheReissue) {
    // The device's record is in the cloud; the late answer comes while the next start still waits for it.
    Play("host pay repeat 5");
    LogIn();
    Buy(kPlainProduct);
    driver.Until([] { return OrdersOwed() == 1; }, "the payment");
    Play("close\nbackend-late 3\nlaunch\nlogin\nwait 5");
    EXPECT_TRUE(driver.TryTap("SurePopWin/btnSure"));
    driver.Wait(1);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(OrdersOwed(), 0U);
}

TEST_F(PurchaseTest, TheOrderRequestIsEncodedInItsFixedOrderAndItsReplyGoesToTheHost) {
    UseSettings(R"({"orderServerUrl": "https://pay.example", "appSecret": "a&b"})");
    LogIn();
    FakeServer& server = FakeServer::Install();
    server.answer.body = R"({"code":"0","data":{"order_id":"77","extension_info":"x"}})";
    Buy(kDoubledProduct);
    const std::string url = server.requests.at(0).url;
    driver.Wait(0.1);

    const std::string name = PercentEncode("用户协议");
    EXPECT_EQ(url, fmt::format("https://pay.example/api/pay/getOrder?amount=600&app_id=bellhop&bundle=game.bellhop"
                               "&item_desc={0}&item_id=9001&item_name={0}"
                               "&notify_url=https%3A%2F%2Fpay.example%2Fapi%2Fpay%2Fresult&sign_type=md5"
                               "&timestamp={1}&user_id={2}&key=a%26b",
                               name, DecodeForm(url).at("timestamp"), PlayerBaseData::Instance().RoleId()));
    EXPECT_EQ(HostCalls("pay"),
              std::vector<HostArguments>{{R"({"price":6.0,"productId":"9001","orderId":"77","name":"用户协议",)"
                                          R"("des":"用户协议","notifyUrl":"https://pay.example/api/pay/result",)"
                                          R"("extInfo":"x"})"}});
}

TEST_F(PurchaseTest, ABadReplyOfTheOrderServerShowsAMessageAndNeverReachesTheHost) {
    LogIn();
    FakeServer& server = FakeServer::Install();
    const std::pair<HttpResponse, const char*> cases[] = {
        {{.error = "timed out"}, "连接不上商店"},
        {{.status = 200, .body = "<html>"}, "订单创建失败"},
        {{.status = 200, .body = R"({"code":"0"})"}, "订单创建失败"},
        {{.status = 200, .body = R"({"code":"0","data":7})"}, "订单创建失败"},
        {{.status = 200, .body = R"({"code":"0","data":{"order_id":[]}})"}, "订单创建失败"},
        {{.status = 200, .body = R"({"code":"1","data":{"order_id":"1"}})"}, "订单创建失败"},
        {{.status = 200, .body = fmt::format(R"({{"code":"0","data":{{"order_id":"{}"}}}})", std::string(65, '7'))},
         "订单创建失败"}};
    for (const auto& [answer, toast] : cases) {
        server.answer = answer;
        Buy(kPlainProduct);
        Play(fmt::format("see *={} 1\nwait 10\ngone NetConectWin 0", toast));
        EXPECT_TRUE(ScreenIsFree());
    }
    EXPECT_TRUE(HostCalls("pay").empty());
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(driver.log().Contains("timed out"));
    EXPECT_TRUE(driver.log().Contains("The order server made no order"));
}

TEST_F(PurchaseTest, AnOrderIdThatTheDeviceWaitsForOrHasDeliveredIsRefusedBeforeTheHostIsCalled) {
    LogIn();
    const auto orderAgain = [this](std::string_view why) {
        SCOPED_TRACE(why);
        FakeServer::Install().answer.body = R"({"code":"0","data":{"order_id":"77","extension_info":"x"}})";
        const std::size_t calls = HostCalls("pay").size();
        Buy(kPlainProduct);
        Play("see *=订单创建失败 1\nwait 10\ngone NetConectWin 0");
        EXPECT_EQ(HostCalls("pay").size(), calls) << "the host was asked to pay";
    };
    FakeServer::Install().answer.body = R"({"code":"0","data":{"order_id":"77","extension_info":"x"}})";
    Buy(kPlainProduct);
    Play("see HostPay\nwait 10.1");
    ASSERT_EQ(HostCalls("pay").size(), 1U);
    orderAgain("the host's page has not answered it yet");
    Play("tap HostPay/btnOk\nwait 0.5");
    const int bought = Diamonds();
    EXPECT_GT(bought, 0);
    orderAgain("delivered in this run");
    Play("restart\nhub");
    orderAgain("delivered in an earlier run");
    EXPECT_EQ(Diamonds(), bought);
    EXPECT_TRUE(driver.log().Contains("an order that this device has seen"));
}

TEST_F(PurchaseTest, AnAnswerThatMakesNoSenseGrantsNothing) {
    Play("host pay garbage");
    LogIn();
    Buy(kPlainProduct);
    for (const char* answer : {"", "[]", R"({"code":"Maybe","msg":"9002"})", R"({"code":"Success","msg":"x"})",
                               R"({"code":"Success","msg":"99999999999"})"}) {
        QEVSDKCallBack::Instance().Receive("OnPayBack", answer);
    }
    driver.Wait(10.1);
    EXPECT_TRUE(ScreenIsFree());
    EXPECT_TRUE(driver.log().Contains("was not understood"));
    // A late answer for a product that the host lists, and the store does not know.
    SDKMgr::Instance().OnHistoryPayBack(R"({"historyPays":["777"]})");
    QEVSDKCallBack::Instance().Receive("OnPayBack", R"({"code":"Success","msg":"777"})");
    EXPECT_EQ(payEnds, std::vector{-777});
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(PurchaseTest, AnOrderWhoseGoodsCannotBeSavedStaysWithTheHostUntilTheyAre) {
    // The game is killed while the save fails, also after an upload such as a return from a level makes, or the save
    // works again, or the game is closed as soon as it does.
    for (const std::string_view end : {"kill", "upload", "recover", "close"}) {
        SCOPED_TRACE(end);
        Play("host pay ok");
        LogIn();
        const int before = Diamonds();
        Buy(kPlainProduct);
        driver.Until([] { return !HostCalls("pay").empty(); }, "the order at the host");
        {
            // Another writer holds the save, so nothing of the delivery reaches the disk meanwhile.
            Database rival(driver.Options().engine.profile / "preferences.db");
            rival.Run("BEGIN IMMEDIATE");
            driver.Until([&] { return Diamonds() == before + 10; }, "the delivery");
            // Time enough for an upload to reach the cloud, from which the next start would restore the goods.
            driver.Frame();
            EXPECT_EQ(OrdersOwed(), 1U);
            Buy(kDoubledProduct);
            driver.Until([] { return !FindNodes("AlertTip/*=存档失败，进度暂时无法保存").empty(); },
                         "the reason why not");
            EXPECT_EQ(HostCalls("pay").size(), 1U) << "no new order while the host has not heard of the last";
            EXPECT_TRUE(ScreenIsFree());
            if (end == "upload") {
                // The next start would restore the goods from the cloud, and the host would have them re-issued.
                DataUtils::SaveChangedToServer();
                driver.Frame();
            }
            if (end == "kill" || end == "upload") {
                driver.Kill();
            }
        }
        EXPECT_FALSE(driver.log().TakeErrors().empty());
        if (end == "recover") {
            driver.Until([] { return OrdersOwed() == 0; }, "the report, once the save works again");
        } else if (end == "close") {
            driver.Close();
        }
        RestartAndReissue();
        EXPECT_EQ(Diamonds(), before + 10);
        EXPECT_EQ(OrdersOwed(), 0U);
        driver.Kill();
    }
}

/// A disk that fails as the test says, and notes every commit that it is asked to take and every report to the host.
class PurchaseDiskTest : public PurchaseTest {
protected:
    struct Ask {
        std::int64_t frame = 0;
        bool durable = false;
        bool taken = false;
    };

    PurchaseDiskTest() {
        driver.Options().engine.disk = [this](bool durable) { return Admit(durable); };
        driver.allowedErrors.emplace_back("the game cannot be saved");
        driver.onLaunch = [this] {
            Host().called = [this](const StandInHost::Received& call) {
                if (call.method == HostMethod::ReportOrderComplete) {
                    reportFrames.push_back(Time::Frame());
                }
            };
            StandIns::Instance().Backend()->sent = [this](const HttpRequest& request) {
                if (request.url.ends_with(ApiPath::SaveData)) {
                    saveFrames.push_back(Time::Frame());
                }
            };
        };
    }
    // The disk and the host call back into this object, so the game must not outlive it.
    ~PurchaseDiskTest() override { driver.Kill(); }

    Preferences::DiskAnswer Admit(bool durable) {
        NoteTheLogThatLost();
        Ask ask{.frame = Time::Frame(), .durable = durable, .taken = !refuseAll};
        if (ask.taken && durable && failWithDiamonds && Diamonds() == *failWithDiamonds) {
            failWithDiamonds.reset();
            ask.taken = false;
        }
        const bool losesSync = ask.taken && durable && loseSyncWithDiamonds && Diamonds() == *loseSyncWithDiamonds;
        if (losesSync) {
            loseSyncWithDiamonds.reset();
            ask.taken = false;
            LoseWhatIsNotSynced();
        }
        asks.push_back(ask);
        if (losesSync) {
            return Preferences::DiskAnswer::LosesSync;
        }
        return ask.taken ? Preferences::DiskAnswer::Takes : Preferences::DiskAnswer::Refuses;
    }

    /// Ends the game as the system would: what it has not committed is lost, even what its ending would write. After a
    /// sync that failed, the disk holds nothing that it was to cover, nor anything after it in the same log: the log is
    /// read up to the first frame that the disk lacks.
    void KillAsTheSystemWould() {
        refuseAll = true;
        NoteTheLogThatLost();
        const bool sameLog = lost_ && Read(kLog).substr(0, kLogHeaderBytes) == lostLog_;
        driver.Kill();
        if (sameLog) {
            for (const auto& [part, content] : *lost_) {
                std::ofstream(Save(part), std::ios::binary | std::ios::trunc) << content;
            }
            std::filesystem::remove(Save("-shm"));
        }
        lost_.reset();
        lostLog_.clear();
        refuseAll = false;
    }

    std::vector<Ask> TakenAsks() const {
        std::vector<Ask> taken;
        std::ranges::copy_if(asks, std::back_inserter(taken), &Ask::taken);
        return taken;
    }

    bool refuseAll = false;
    /// Fails the first commit that waits for the disk once the player holds this many diamonds.
    std::optional<int> failWithDiamonds;
    /// The same commit writes, and its sync fails.
    std::optional<int> loseSyncWithDiamonds;
    std::vector<Ask> asks;
    std::vector<std::int64_t> reportFrames;
    /// The frames in which a write left for the backend's store.
    std::vector<std::int64_t> saveFrames;

private:
    /// SQLite's log begins with a header that names it: a log begun anew has another.
    static constexpr const char* kLog = "-wal";
    static constexpr std::size_t kLogHeaderBytes = 32;

    std::filesystem::path Save(const std::string& part) {
        return driver.Options().engine.profile / ("preferences.db" + part);
    }
    std::string Read(const std::string& part) {
        std::ifstream file(Save(part), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// The disk keeps the save as it is before the commit whose sync fails, and drops all that comes after it.
    void LoseWhatIsNotSynced() { lost_ = {{"", Read("")}, {kLog, Read(kLog)}}; }

    /// Once the commit whose sync failed has written, the log that it wrote into: the commit may have begun it anew.
    void NoteTheLogThatLost() {
        if (lost_ && lostLog_.empty()) {
            lostLog_ = Read(kLog).substr(0, kLogHeaderBytes);
        }
    }

    /// The save's files as the disk holds them since a sync failed, until the log that lost it is begun anew.
    std::optional<std::map<std::string, std::string>> lost_;
    std::string lostLog_;
};

TEST_F(PurchaseDiskTest, AReportThatWaitsForTheDiskAddsNoCommitAndGoesOutWithTheFirstThatWrites) {
    Play("host pay ok");
    LogIn();
    const int before = Diamonds();
    Buy(kPlainProduct);
    driver.Until([] { return !HostCalls("pay").empty(); }, "the order at the host");
    refuseAll = true;
    driver.Until([&] { return Diamonds() == before + 10; }, "the delivery");

    // While every commit fails, as when another program holds the save, each frame tries its own commit and no other.
    asks.clear();
    driver.Wait(5);
    std::map<std::int64_t, int> asksInFrame;
    for (const Ask& ask : asks) {
        ++asksInFrame[ask.frame];
    }
    EXPECT_TRUE(std::ranges::all_of(asks, &Ask::durable)) << "the goods go to the disk with a commit that waits for it";
    EXPECT_GE(asksInFrame.size(), 290U);
    EXPECT_TRUE(std::ranges::all_of(asksInFrame, [](const auto& frame) { return frame.second == 1; }));
    // A new purchase is refused for the reason that the player can do something about.
    Buy(kDoubledProduct);
    driver.Until([] { return !FindNodes("AlertTip/*=存档失败，进度暂时无法保存").empty(); }, "the reason why not");
    EXPECT_EQ(HostCalls("pay").size(), 1U);
    EXPECT_THAT(reportFrames, testing::IsEmpty());

    // The disk is back: the host hears right after the first commit that writes, in its frame, and not before.
    refuseAll = false;
    driver.Frame();
    const std::vector<Ask> taken = TakenAsks();
    ASSERT_FALSE(taken.empty());
    EXPECT_TRUE(taken.front().durable);
    EXPECT_THAT(reportFrames, testing::ElementsAre(taken.front().frame));
    EXPECT_EQ(OrdersOwed(), 0U);
}

TEST_F(PurchaseDiskTest, ADeliveryWhoseOwnCommitFailsIsReportedInTheFrameThatSavesItSoAKillPaysItOnce) {
    for (const bool reissued : {false, true}) {
        SCOPED_TRACE(reissued ? "re-issued" : "bought");
        LogIn();
        if (reissued) {
            // The game dies once the host has the payment and before its answer.
            Play("host pay lost");
            Buy(kPlainProduct);
            driver.Until([] { return OrdersOwed() == 1; }, "the payment");
            KillAsTheSystemWould();
            Play("restart\nuntil SurePopWin");
        } else {
            Play("host pay ok");
        }
        const int before = Diamonds();
        asks.clear();
        reportFrames.clear();
        saveFrames.clear();
        failWithDiamonds = before + 10;
        if (reissued) {
            Play("tap SurePopWin/btnSure");
        } else {
            Buy(kPlainProduct);
        }
        driver.Until([&] { return Diamonds() == before + 10; }, "the delivery");
        driver.Wait(0.3);

        // The delivery's own commit failed; the frame's commit after it wrote the goods, and the host heard then.
        const auto failed = std::ranges::find_if(asks, [](const Ask& ask) { return ask.durable && !ask.taken; });
        ASSERT_NE(failed, asks.end());
        const auto saved = std::ranges::find_if(failed, asks.end(), &Ask::taken);
        ASSERT_NE(saved, asks.end());
        EXPECT_EQ(saved->frame, failed->frame);
        EXPECT_THAT(reportFrames, testing::ElementsAre(saved->frame));
        EXPECT_THAT(saveFrames, testing::Contains(saved->frame)) << "the upload held back for the delivery";

        KillAsTheSystemWould();
        RestartAndReissue();
        EXPECT_EQ(Diamonds(), before + 10);
        EXPECT_EQ(OrdersOwed(), 0U);
        KillAsTheSystemWould();
    }
}

TEST_F(PurchaseDiskTest, AfterASyncThatFailedTheHostHearsOnlyOnceTheWholeSaveIsWrittenAgainAndSynced) {
    for (const bool killedBefore : {false, true}) {
        SCOPED_TRACE(killedBefore ? "killed before the save is written again" : "killed after the report");
        Play("host pay ok");
        LogIn();
        const int before = Diamonds();
        asks.clear();
        reportFrames.clear();
        loseSyncWithDiamonds = before + 10;
        Buy(kPlainProduct);
        driver.Until([] { return !HostCalls("pay").empty(); }, "the order at the host");
        refuseAll = killedBefore;
        driver.Until([&] { return Diamonds() == before + 10; }, "the delivery");
        driver.Wait(0.3);
        // The delivery's commit wrote and lost its sync; a retry of the sync would say nothing of what it lost.
        ASSERT_TRUE(std::ranges::any_of(asks, [](const Ask& ask) { return ask.durable && !ask.taken; }));
        if (killedBefore) {
            EXPECT_THAT(reportFrames, testing::IsEmpty());
        } else {
            const auto lost = std::ranges::find_if(asks, [](const Ask& ask) { return ask.durable && !ask.taken; });
            const auto saved = std::ranges::find_if(lost, asks.end(), &Ask::taken);
            ASSERT_NE(saved, asks.end());
            EXPECT_TRUE(saved->durable);
            EXPECT_THAT(reportFrames, testing::ElementsAre(saved->frame));
            EXPECT_EQ(OrdersOwed(), 0U);
        }
        KillAsTheSystemWould();
        // The host has forgotten the order once it heard: the goods must be on the disk, where the next start finds
        // them without the cloud.
        if (!killedBefore) {
            EXPECT_EQ(driver.Saved("diamonds"), std::to_string(before + 10));
        }
        RestartAndReissue();
        EXPECT_EQ(Diamonds(), before + 10);
        EXPECT_EQ(OrdersOwed(), 0U);
        KillAsTheSystemWould();
    }
}

TEST_F(PurchaseTest, CompletionsThatRaisedNoShieldLeaveAnotherHoldersShieldUp) {
    Play("host pay ok 12");
    LogIn();
    Buy(kPlainProduct);
    driver.Wait(11);
    ASSERT_TRUE(ScreenIsFree());
    WindowMgr::Instance().SetClickStatus(false);
    driver.Wait(2);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_FALSE(ScreenIsFree()) << "a late answer";
    // Goods by mail, as a re-issue delivers them too.
    SDKMgr::Instance().OnPayBack(true, kPlainProduct, 1, false, "");
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_FALSE(ScreenIsFree()) << "goods by mail";
    WindowMgr::Instance().SetClickStatus(true);
    EXPECT_TRUE(ScreenIsFree());
}

TEST_F(PurchaseTest, ALateFailureEndsItsOwnOrderAndLeavesTheNewerOnePending) {
    LogIn();
    for (const char* outcome : {"cancel", "fail"}) {
        SCOPED_TRACE(outcome);
        payEnds.clear();
        Play(fmt::format("host pay {} 12", outcome));
        Buy(kPlainProduct);
        driver.Wait(11);
        Play("host pay ask");
        Buy(kDoubledProduct);
        Play("see HostPay\nwait 1.5");
        EXPECT_EQ(payEnds, std::vector{-kPlainProduct});
        EXPECT_FALSE(ScreenIsFree()) << "the newer payment is still pending";
        Play("tap HostPay/btnCancel\nwait 0.5");
        EXPECT_EQ(payEnds, (std::vector{-kPlainProduct, -kDoubledProduct}));
        EXPECT_TRUE(ScreenIsFree());
    }

    // A failure that names no order answers the oldest one at the host.
    payEnds.clear();
    Play("host pay silent");
    const std::size_t orders = HostCalls("pay").size();
    Buy(kPlainProduct);
    driver.Wait(11);
    Buy(kDoubledProduct);
    driver.Until([&] { return HostCalls("pay").size() == orders + 2; }, "the second order at the host");
    QEVSDKCallBack::Instance().Receive("OnPayBack", R"({"code":"Cancel","msg":"","orderid":""})");
    EXPECT_EQ(payEnds, std::vector{-kPlainProduct});
    EXPECT_FALSE(ScreenIsFree());
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(PurchaseTest, AnswersThatNameTheHostsOwnOrderIdsEndTheirOwnPayments) {
    Play("host pay silent");
    LogIn();
    const auto answer = [](std::string_view code, int product, std::string_view order) {
        QEVSDKCallBack::Instance().Receive(
            "OnPayBack", fmt::format(R"({{"code":"{}","msg":"{}","orderid":"{}"}})", code, product, order));
    };
    const auto buy = [&](int product) {
        const std::size_t orders = HostCalls("pay").size();
        Buy(product);
        driver.Until([&] { return HostCalls("pay").size() == orders + 1; }, "the order at the host");
    };
    buy(kPlainProduct);
    answer("Success", kPlainProduct, "host-1");
    EXPECT_TRUE(ScreenIsFree());
    buy(kDoubledProduct);
    answer("Cancel", 0, "host-2");
    EXPECT_TRUE(ScreenIsFree());
    EXPECT_EQ(payEnds, (std::vector{kPlainProduct, -kDoubledProduct}));

    // A repeated answer is none to a newer order.
    buy(kPlainProduct);
    answer("Success", kPlainProduct, "host-1");
    answer("Fail", 0, "host-2");
    EXPECT_FALSE(ScreenIsFree());
    EXPECT_EQ(payEnds, (std::vector{kPlainProduct, -kDoubledProduct}));
    EXPECT_EQ(Diamonds(), 10);
}

TEST_F(PurchaseTest, AReissueShowsWhatEachSellerGrantsOnceAndAllTogether) {
    LogIn();
    AcceptReissueOf(R"({"historyPays":["121","9002"]})");
    // The saving pot's diamonds and gold, to which the plain product's goods are added.
    EXPECT_EQ(RewardsShown(), (std::vector<std::string>{"item_1002 210", "item_1001 100", "item_6 2"}));
    EXPECT_EQ(Diamonds(), 210);
}

TEST_F(PurchaseTest, AReissuedGoldTrackShowsItsRowsDiamondsWithThePassRewards) {
    Play("include saves/season\nset diamonds 0");
    LogIn();
    AcceptReissueOf(R"({"historyPays":["111"]})");
    EXPECT_EQ(RewardsShown(), (std::vector<std::string>{"item_7 3", "item_8 1", "item_1002 30"}));
    EXPECT_EQ(Diamonds(), 30);
}

TEST_F(PurchaseTest, TheHostKeepsTheOrderUntilTheSellersHaveAddedTheirGoods) {
    Play("host pay ok");
    LogIn();
    std::size_t owedDuringPayEnd = 0;
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {kUnowned, [&] { owedDuringPayEnd = OrdersOwed(); }});
    Buy(kPlainProduct);
    driver.Wait(0.5);
    EXPECT_EQ(owedDuringPayEnd, 1U);
    EXPECT_EQ(OrdersOwed(), 0U);
}

TEST_F(PurchaseTest, UndeliveredOrdersWaitForTheHubAndAreOfferedUntilTaken) {
    Play("host pay lost");
    LogIn();
    for (const int product : {kDoubledProduct, kDoubledProduct, kPlainProduct}) {
        Buy(product);
        driver.Wait(11);
    }
    // Goods that come by mail close none of them.
    SDKMgr::Instance().OnPayBack(true, kPlainProduct, 1, false, "");
    EXPECT_EQ(OrdersOwed(), 3U);

    // The hub asks in vain in one run; the next run's answer must still wait for its own hub.
    Play("host queryPayOrderInfo silent\nrestart\nwait 5");
    Play("launch\nwait 1");
    QEVSDKCallBack::Instance().Receive("OnHistoryPayBack", R"({"historyPays":["9001"]})");
    EXPECT_FALSE(WindowMgr::Instance().HasShow(WinName::SurePop));

    Play("host queryPayOrderInfo ok 6\nrestart");
    Play("until SurePopWin\ntap SurePopWin/btnCancel\ngone SurePopWin");
    EXPECT_TRUE(SDKMgr::Instance().CheckHistoryPayData());
    Play("tap SurePopWin/btnSure\nuntil DisplayItemWin");
    EXPECT_EQ(RewardsShown(), (std::vector<std::string>{"item_1002 190", "item_6 2"})) << "as granted, doubled once";
    EXPECT_EQ(Diamonds(), 10 + 120 + 60 + 10);
    EXPECT_EQ(OrdersOwed(), 0U);
    EXPECT_FALSE(SDKMgr::Instance().CheckHistoryPayData());

    Buy(kPlainProduct);
    EXPECT_TRUE(ScreenIsFree()) << "nothing is sold while the reward window is open";
}

TEST_F(PurchaseTest, OnlyKnownProductsOfAReadableListAreReissued) {
    LogIn();
    SDKMgr& sdk = SDKMgr::Instance();
    for (const char* list : {"nonsense", R"({"historyPays":7})", R"({"historyPays":[]})"}) {
        sdk.OnHistoryPayBack(list);
        EXPECT_FALSE(sdk.CheckHistoryPayData()) << list;
    }
    sdk.OnHistoryPayBack(R"({"historyPays":["9002","x","999",{}]})");
    EXPECT_TRUE(sdk.CheckHistoryPayData());
    Play("tap SurePopWin/btnSure");
    EXPECT_EQ(payEnds, std::vector{kPlainProduct});
}

}  // namespace
}  // namespace bellhop
