/*
 * Drives the diamond store against a pretend host and order server: which goods it lists, how a
 * payment is granted, doubled, refused or delivered late, how the daily free diamonds run, and how
 * its windows open and close. A test brings the player to a level, scripts the host's answer with
 * a "host" command, taps a buy button and then checks the balance, the windows and the calls or
 * reports that were recorded. The host's answer has to be set before the tap that asks for it.
 */
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shop/store/GoldTrack.h"
#include "shop/store/StoreConf.h"
#include "tests/shop/ShopTest.h"
#include "tests/support/FakeServer.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

class StoreTest : public ShopTest {
protected:
    /// The lines on show, such as "61 1+2 3".
    static std::string Lines() {
        // Lines are parted by a space, and a line's second goods, if it has one, follows a plus
        // sign.
        std::string text;
        for (const StoreLine& line : StoreConfMgr::Instance().ShownLines()) {
            text += fmt::format("{}{}", text.empty() ? "" : " ", line.first->id);
            text += line.second ? fmt::format("+{}", line.second->id) : "";
        }
        return text;
    }
};

/// Before the first collection, the store's first line holds the free gift above 60 diamonds.
constexpr const char* kBuySixty = "StoreWin/StoreCell#0/bottom/btnBuy";

TEST_F(StoreTest, ListsWhatThePlayerHasReachedAndOpensShortOnceAllIsUnlocked) {
    struct Case {
        int level;
        bool goldTrack;
        const char* opening;
        const char* afterMore;
    };
    // The last column is null where the store opens with its full list and so has no button for
    // more.
    const Case cases[] = {{11104, false, "1+2 3+4 5+6 7+8", nullptr},
                          {11108, false, "61 62 1+2 3+4 5+6 7+8", nullptr},
                          {11112, false, "61 62 1+2 3", "61 62 63 1+2 3+4 5+6 7+8"},
                          {11112, true, "111 61 1+2 3", "111 61 62 63 1+2 3+4 5+6 7+8"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.opening);
        StartAt(each.level);
        // The rule reads the loop's current row, so it is set anew after each start.
        GoldTrack::Instance().saleRule = [&] { return each.goldTrack; };
        Play("tap MainWin/btnAdd\nuntil StoreWin\nwait 1");
        EXPECT_EQ(Lines(), each.opening);
        if (each.afterMore) {
            // The arrow stays away as long as the button for more is there, and takes over once
            // the list is whole.
            Play("gone StoreWin/btnRight\ntap StoreWin/btnMore\nwait 1");
            EXPECT_EQ(Lines(), each.afterMore);
        }
        Play("gone StoreWin/btnMore\nsee StoreWin/btnRight");
    }
}

TEST_F(StoreTest, AHeldArrowScrollsToTheLastGoods) {
    // The drag begins and ends on the same point, which makes it a press held on the arrow. The
    // dearest goods are out of view before it and in view after it.
    StartAt(11108);
    Play(R"(tap MainWin/btnAdd
            until StoreWin
            wait 1
            gone StoreWin/*=¥328
            drag 1852 454 1852 454 1
            see StoreWin/*=¥328)");
}

TEST_F(StoreTest, AGuestBindsAndThenBuysWithOnlyTheFirstPurchaseDoubled) {
    Play("set chapterprogress_11 11104\nset diamonds 0\nhost pay ask\nlogin guest\nhub\ntap MainWin/btnAdd");
    driver.Tap(kBuySixty);
    // The guest's first tap leads to the binding. Once bound, no payment page opens by itself; the
    // player has to tap the goods again.
    Play("tap HostBind/btnOk\nwait 1\ngone HostPay");

    // A refused payment must cost nothing: no diamonds come, and the mark for the double amount
    // stays for the next try.
    for (const char* refusal : {"HostPay/btnCancel", "HostPay/btnFail"}) {
        driver.Tap(kBuySixty);
        driver.Tap(refusal);
        Play("wait 1\ngone DisplayItemWin\nsee StoreWin/StoreCell#0/bottom/objDouble");
        EXPECT_EQ(Diamonds(), 0);
    }

    // The first purchase gives 60 * 2 = 120. The mark then goes from these goods alone; the next
    // line still has its own.
    driver.Tap(kBuySixty);
    Play(R"(tap HostPay/btnOk
            see DisplayItemWin/*=120
            tap DisplayItemWin/btnClose
            text StoreWin/diamonds 120
            gone StoreWin/StoreCell#0/bottom/objDouble
            see StoreWin/StoreCell#1/top/objDouble)");

    // The used doubling outlives a restart, so the second purchase adds a plain 60: 120 + 60 =
    // 180.
    Play("restart\nhub\ntap MainWin/btnAdd");
    driver.Tap(kBuySixty);
    TapForReward("HostPay/btnOk");
    EXPECT_EQ(Diamonds(), 180);
}

TEST_F(StoreTest, AnAnswerThatComesAfterTheStoreHasClosedGrantsOnceAndUsesUpTheDoubling) {
    StartAt(11104, "host pay twice 15");
    Play("tap MainWin/btnAdd");
    driver.Tap(kBuySixty);
    Play("tap StoreWin/btnClose");
    // Nothing is granted ahead of the host's answer.
    EXPECT_EQ(Diamonds(), 0);
    // 20 seconds carry the game past the answer, which arrives with no store window open. The
    // balance of 120 is one doubled grant; a second one would have raised it.
    Play("wait 20\ntap MainWin/btnAdd\nsee StoreWin/StoreCell#0/bottom\ngone StoreWin/StoreCell#0/bottom/objDouble");
    EXPECT_EQ(Diamonds(), 120);
}

TEST_F(StoreTest, ADeliveryThatTheHostNeverHearsOfIsReissuedAndGrantedAgain) {
    // A kill after the goods are saved and before the host has recorded the report leaves the same state.
    StartAt(11104, "allow-error reportOrderComplete\nhost reportOrderComplete error");
    Play("tap MainWin/btnAdd");
    TapForReward(kBuySixty);
    // Now the host takes the report. Since it never recorded the first one, the order still counts
    // as unfinished and comes up again after the restart.
    Play("host reportOrderComplete ok\nrestart\nwait 3");
    TapForReward("SurePopWin/btnSure");
    // The first delivery used up the doubling, so the repeated one brings the plain 60.
    EXPECT_EQ(Diamonds(), 120 + 60);
    EXPECT_TRUE(Host().Store().UnfinishedOrders().empty());
}

TEST_F(StoreTest, AGarbledAnswerOfTheHostOrTheOrderServerGrantsNothingIsLoggedAndFreesTheScreen) {
    StartAt(11104, "host pay garbage");
    Play("tap MainWin/btnAdd");
    driver.Tap(kBuySixty);
    // The store must still react to a tap after the failed payment; a screen left locked would
    // keep it open.
    Play("tap StoreWin/btnClose\ngone StoreWin");
    EXPECT_TRUE(driver.log().Contains("The host's answer to a payment was not understood"));

    // The code reports success but the order number is an object and not text, so there is no
    // order to pay for.
    FakeServer::Install().answer.body = R"({"code":"0","data":{"order_id":{}}})";
    Play("host pay ok\ntap MainWin/btnAdd");
    driver.Tap(kBuySixty);
    Play("see *=订单创建失败\ntap StoreWin/btnClose\ngone StoreWin");
    EXPECT_TRUE(driver.log().Contains("The order server made no order"));
    // The one call is that of the first attempt: without an order the host is not asked to pay.
    EXPECT_EQ(HostCalls("pay").size(), 1U);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(StoreTest, ACollectionGrantsAllItsItems) {
    StartAt(11108);
    Play("tap MainWin/btnAdd\nsee StoreWin/StoreCell#1/*=x60m");
    TapForReward("StoreWin/StoreCell#1/btnBuy");
    EXPECT_EQ(Diamonds(), 300);
    EXPECT_EQ(ItemComponent::Instance().GetItemNum(5), 3);
    EXPECT_TRUE(ItemComponent::Instance().UnlimitedEnergyMode());
    // The whole collection makes one report, not one for each item.
    EXPECT_EQ(Reports("resource_get").size(), 1U);
}

TEST_F(StoreTest, TheDailyDiamondsRunThroughTheirChainAndStartAgainAfterMidnight) {
    StartAt(11104);
    Play("tap MainWin/btnAdd\nsee StoreWin/btnClaim\ngone StoreWin/imgAd");
    TapForReward("StoreWin/btnClaim");
    // The first claim of the day is free of a video.
    EXPECT_TRUE(HostCalls("playRewardVideo").empty());

    // The wait after the first claim is five minutes, so the countdown soon reads 00:04:5x, and
    // 300 seconds end it. From here on a claim costs a video.
    Play("gone StoreWin/btnClaim\nsee StoreWin/countdown/*=00:04:5\nclock +300\nsee StoreWin/imgAd");
    // A skipped video brings nothing, and the 3 diamonds of the free claim remain the whole
    // balance.
    Play("host playRewardVideo skip\ntap StoreWin/btnClaim\nwait 2\nhost playRewardVideo ok");
    EXPECT_EQ(Diamonds(), 3);

    // Each later link waits an hour at most, which 3601 seconds cover, and takes one video.
    for (int link = 1; link <= 4; ++link) {
        Play("close\nclock +3601\nhub\ntap MainWin/btnAdd");
        TapForReward("StoreWin/btnClaim");
        EXPECT_EQ(HostCalls("playRewardVideo").size(), 1U);
    }
    EXPECT_EQ(Diamonds(), 3 + 3 + 4 + 5 + 5);

    // With the chain used up, two hours bring no new claim. Eight more cross midnight, and the
    // chain begins again with its free link: 20 + 3 = 23.
    Play("clock +7200\nwait 2\ngone StoreWin/btnClaim\nclock +28800\nsee StoreWin/btnClaim\ngone StoreWin/imgAd");
    TapForReward("StoreWin/btnClaim");
    EXPECT_EQ(Diamonds(), 23);
}

TEST_F(StoreTest, TheDailyDiamondsWaitStandsStillOverAPausedLevel) {
    Play("set diamonds 0\nstart-level 11109\nwait 5\ntap FightWin/Booster5\ntap ShopItemWin/btnShop\nuntil StoreWin");
    TapForReward("StoreWin/btnClaim");
    const std::optional<std::string> left = TextAt("StoreWin/countdown/txtTime");
    // Play time passes here while the level stays paused, and the countdown must not move with it.
    driver.Wait(3);
    EXPECT_EQ(TextAt("StoreWin/countdown/txtTime"), left);
    // Two missing texts would compare equal above, so this also demands that a countdown was
    // there.
    EXPECT_TRUE(left.value_or("").starts_with("00:04:5")) << left.value_or("no countdown");
}

TEST_F(StoreTest, TheStoreAndTheLadderGrowInAndShrinkAwayBeforeTheyHide) {
    struct Case {
        const char* button;
        std::string_view window;
    };
    for (const Case& each : {Case{"MainWin/btnAdd", WinName::Store}, Case{"MainWin/btnFreeAd", WinName::Ad}}) {
        SCOPED_TRACE(each.window);
        StartAt(11107);
        std::vector<std::pair<WindowMoment, double>> moments;
        WindowMgr::Instance().onMoment.Add({kUnowned, [&](WindowMoment moment, const std::string& name) {
                                                if (name == each.window) {
                                                    moments.emplace_back(moment, driver.PlayedSeconds());
                                                }
                                            }});
        driver.Tap(each.button);
        Play(fmt::format("until {}\nwait 1", each.window));
        // Shown at once, as the window has no clips, and again by the tween when its content has grown.
        ASSERT_EQ(moments.size(), 3U);
        EXPECT_EQ(moments[1], std::pair(WindowMoment::ShowEnd, moments[0].second));
        EXPECT_EQ(moments[2].first, WindowMoment::ShowEnd);
        // The content grows for 0.3 seconds; the tolerance leaves room for the frame in which the
        // tween ends.
        EXPECT_NEAR(moments[2].second - moments[0].second, 0.3, 0.02);

        // Read before the tap, because the frames that the tap takes count towards the time until
        // the window hides.
        const double tapped = driver.PlayedSeconds();
        driver.Tap(fmt::format("{}/btnClose", each.window));
        // The button is out of reach as soon as the shrinking starts, so a second tap cannot close
        // the window twice.
        EXPECT_FALSE(ReachablePoint(fmt::format("{}/btnClose", each.window)));
        Play(fmt::format("gone {}", each.window));
        ASSERT_EQ(moments.size(), 4U);
        EXPECT_EQ(moments[3].first, WindowMoment::Hide);
        // The tap itself takes a few frames.
        EXPECT_GE(moments[3].second - tapped, 0.2);
        EXPECT_LT(moments[3].second - tapped, 0.35);
        Play("close");
    }
}

TEST_F(StoreTest, ReviewModeHidesEverythingThatCostsMoney) {
    Play("set chapterprogress_11 11119\nset diamonds 0\nset energy 1\nsettings review.json\nlogin");
    // Checked in every frame, so that a window that flashes up between two commands is caught as
    // well.
    driver.onFrame = [] {
        for (const auto window : {WinName::Store, WinName::GiftBag, WinName::SavingPotGetDiamond}) {
            ASSERT_FALSE(Shows(window)) << window;
        }
    };
    // With no diamonds and one energy, each purchase would normally lead to the store. Here the
    // player gets a message instead and stays in the window he was in.
    Play(R"(hub
            gone MainWin/btnSavingPot
            gone MainWin/btnGiftGroup
            gone MainWin/btnOffer1
            tap MainWin/btnAdd
            see *=商店暂未开放
            tap MainWin/btnLevelInfo
            tap LevelDataWin/Booster1
            tap ShopItemWin/btnShop
            see *=钻石不足
            tap ShopItemWin/btnClose
            tap LevelDataWin/btnClose
            tap MainWin/btnEnergy
            tap RecovErenergyWin/btnBuy
            see *=钻石不足
            wait 1)");
    EXPECT_TRUE(Shows(WinName::RecovErenergy));
}

}  // namespace
}  // namespace bellhop
