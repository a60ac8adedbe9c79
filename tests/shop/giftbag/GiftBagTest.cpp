/*
 * Follows the timed gift offers through the running game: when they unlock, expire, return, are
 * bought, and which one opens by itself. The tests prepare the save, move the clock or play
 * levels, then ask the gift bag component for its state or look at the windows. Purchases, end
 * times, the current group and the turn among the offers are kept in the save, so they last
 * through the restarts within a test.
 */
#include <vector>

#include "engine/ui/Label.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "tests/shop/ShopTest.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

// These are the keys of the offers in the pay table, counted from 1, so their order has to follow
// it: TwinSmall is 6 and TwinLarge 7. The hub's offer buttons bear the same numbers, as btnOffer1
// does for Newcomer.
enum Offer { Newcomer = 1, Taster, Energy, Sailor, Builder, TwinSmall, TwinLarge, WelcomeBack, Festival };

class GiftBagTest : public ShopTest {
protected:
    static GiftBagCompontent& Bags() { return GiftBagCompontent::Instance(); }
    static bool IsOpen(int key) { return Bags().CheckGiftBagOpenStatus(key); }
    // The key has to be in the table, since the model is dereferenced unchecked. An offer that is
    // closed gives -1.
    static int SecondsLeft(int key) { return Bags().GetGiftBagOverTime(*UserPayConfMgr::Instance().GetModel(key)); }

    static std::vector<int> Listed() {
        std::vector<int> keys;
        for (const UserPayConf* offer : Bags().GetCurGroupGift()) {
            keys.push_back(offer->key());
        }
        return keys;
    }

    /// Runs the steps and comes to rest in the hub; answers the offer that opened by itself meanwhile, if any.
    std::string OpenedDuring(std::string_view steps) {
        // Watched on every frame, because an offer may open and be closed again before the steps
        // end. The last one seen wins, and an empty answer means that none opened.
        std::string opened;
        driver.onFrame = [&] {
            // The gold track's window is known by being shown, so it gets a fixed word in place of
            // a title.
            opened = Shows(WinName::BattlePassGold) ? "黄金券" : opened;
            for (const auto name : {WinName::GiftBag, WinName::DoubleGift}) {
                const WindowBase* window = WindowMgr::Instance().GetWindow(name);
                // The title is read only once the window has loaded.
                if (window && window->IsShow() && window->IsLoaded()) {
                    for (const Label* title : window->Transform().GetAllBelow<Label>()) {
                        opened = title->node().name == "txtTitle" ? title->Text() : opened;
                    }
                }
            }
        };
        Play(fmt::format("{}\nhub", steps));
        // The watcher refers to a local variable, so it must be gone before this returns.
        driver.onFrame = nullptr;
        return opened;
    }
};

// Leaves a level that is under way, which the tests below count as a defeat.
constexpr const char* kQuitALevel = R"(start-level
                                       wait 5
                                       tap FightWin/btnPause
                                       tap FightPauseWin/btnExit
                                       tap FightExitWin/btnExit)";

TEST_F(GiftBagTest, AnOfferUnlocksWithItsLevelExpiresComesBackAndIsBoughtOnce) {
    EXPECT_EQ(OpenedDuring("start-level 11105 1000\nplay-level"), "开业礼包");
    Play(R"(tap MainWin/btnOffer1
            text GiftBagWin/discount 2折
            tap GiftBagWin/btnClose
            tap GiftBagCloseSureWin/btnNo
            tap GiftBagWin/btnClose
            tap GiftBagCloseSureWin/btnYes
            gone GiftBagWin)");

    // It is open for three days and then rests for seven.
    ComeBackAfterHours(73);
    Play("gone MainWin/btnOffer1 0");
    EXPECT_EQ(SecondsLeft(Newcomer), -1);
    // 73 and 166 hours make 239, one short of the 240 in three open and seven resting days. The
    // two hours after that bring the offer back.
    ComeBackAfterHours(166);
    Play("gone MainWin/btnOffer1 0");
    ComeBackAfterHours(2);

    const int before = Diamonds();
    // The failed payment has to leave the window open for the second tap and give nothing: the
    // balance rises by 100 just once.
    Play("host pay fail\ntap MainWin/btnOffer1\ntap GiftBagWin/btnShop\nwait 2\nhost pay ok");
    TapForReward("GiftBagWin/btnShop");
    Play("gone GiftBagWin\ngone MainWin/btnOffer1");
    EXPECT_EQ(Diamonds(), before + 100);
    // Longer than a whole round of 240 hours, so only the purchase can be keeping the offer shut.
    ComeBackAfterHours(300);
    EXPECT_FALSE(IsOpen(Newcomer));
}

TEST_F(GiftBagTest, TheListFollowsItsPurchasesAndTheSecondTwinBringsTheBonus) {
    StartAt(11115);
    // The twins share one entry, under the key of the first that is still to be bought.
    EXPECT_EQ(Listed(), (std::vector<int>{Taster, Energy, TwinSmall}));
    Play("tap MainWin/btnGiftGroup\ntap GiftBagListWin/btnGift#1\nsee GiftBagWin/*=两小时");
    TapForReward("GiftBagWin/btnShop");

    // The twins' icon has moved up into the place of the one that was bought.
    Play("see GiftBagWin/*=一块钱\ngone GiftBagListWin/btnGift#2\ntap GiftBagListWin/btnGift#1");
    TapForReward("DoubleGiftWin/btnGift2");
    Play("see DoubleGiftWin/objBuyStatus1\ngone DoubleGiftWin/objBuyStatus2 0");
    EXPECT_EQ(Diamonds(), 20 + 150);

    Play("restart\nhub\ntap MainWin/btnGiftGroup\ntap GiftBagListWin/btnGift#1\nuntil DoubleGiftWin");
    // This twin is already bought, so a tap on it must change nothing. The sum below shows that:
    // the other twin and the bonus add 180 to the earlier 170.
    driver.TryTap("DoubleGiftWin/btnGift2");
    TapForReward("DoubleGiftWin/btnGift1");
    EXPECT_EQ(Diamonds(), 20 + 150 + 80 + 100);

    Play("gone DoubleGiftWin");
    TapForReward("GiftBagWin/btnShop");
    Play("gone GiftBagListWin");
}

TEST_F(GiftBagTest, TheListPointsAtItsChoiceAndAnIconsClockStopsWhenItsOfferRunsOut) {
    StartAt(11115);
    // The taster's stored value is the play time left in seconds, not a date, so it has 4 seconds
    // to go.
    Play("set GiftBagEndTime_taster 4\nhub\ntap MainWin/btnGiftGroup\ntap GiftBagListWin/btnGift#1\nwait 1");
    const Node& arrow = *FindNodes("GiftBagListWin/tranArrow").at(0);
    EXPECT_EQ(arrow.Position().y, FindNodes("GiftBagListWin/btnGift#1").at(0)->Position().y - 50);

    Play("text GiftBagListWin/btnGift#0/txtTime 00:00:00");
    Label& clock = *FindNodes("GiftBagListWin/btnGift#0/txtTime").at(0)->Get<Label>();
    // A clock that still ticked would write over this mark within the two seconds.
    clock.SetText("-");
    driver.Wait(2);
    EXPECT_EQ(clock.Text(), "-");
}

TEST_F(GiftBagTest, TheDoubleOfferLooksAtItsPurchasesAgainWhenItsTimeIsUp) {
    StartAt(11115);
    // The twins store a date as their end. The game's clock starts at about noon, so this leaves
    // some ninety seconds.
    Play(
        "set GiftBagEndTime_twin_small 20260305120130\nhub\ntap MainWin/btnGiftGroup\ntap "
        "GiftBagListWin/btnGift#2\nuntil DoubleGiftWin");
    // Marked bought where the window does not hear of it, as a cloud record that comes in would.
    DataUtils::SaveData(PlayerPrefsKey::GiftBagBuyStatus, "twin_large", 1);
    // The mark is still hidden after a second, and appears only when the countdown has reached
    // zero and the window reads the purchases again.
    Play("wait 1\ngone DoubleGiftWin/objBuyStatus1 0\nwait 90\ntext DoubleGiftWin/txtCountDown 00:00:00");
    Play("see DoubleGiftWin/objBuyStatus1 1");
}

TEST_F(GiftBagTest, AnotherProductsLateAnswerLeavesTheDoubleOfferAsItIs) {
    StartAt(11115);
    Play("tap MainWin/btnGiftGroup\ntap GiftBagListWin/btnGift#2");
    TapForReward("DoubleGiftWin/btnGift1");
    // The answer takes 20 seconds, time enough to pay for the taster and open the twins' window
    // before it comes. That window has to stay open and must not take the purchase for its own.
    Play(R"(host pay ok 20
            tap GiftBagListWin/btnGift#0
            tap GiftBagWin/btnShop
            tap GiftBagListWin/btnGift#2
            until DisplayItemWin
            tap DisplayItemWin/btnClose
            wait 1
            see DoubleGiftWin 0
            gone DoubleGiftWin/objBuyStatus2 0)");
    EXPECT_EQ(Listed(), (std::vector<int>{Energy, TwinLarge}));
}

TEST_F(GiftBagTest, AnEmptyGroupMakesWayForTheNextAndStartsItsOffersAgain) {
    StartAt(11118, "set TotalConsumRMB 6\nset GiftBagBuyStatus_newcomer 1");
    EXPECT_EQ(Listed(), (std::vector<int>{Energy, TwinSmall})) << "the taster is only for those who never paid";
    // Each 25 hours outlasts the offer that held the group: the twins give way to Builder, then
    // Builder to the twins, which start anew in group 1.
    ComeBackAfterHours(25);
    EXPECT_EQ(Listed(), (std::vector<int>{Energy, Builder}));
    ComeBackAfterHours(25);
    EXPECT_EQ(Listed(), (std::vector<int>{Energy, TwinSmall}));
    Play("expect giftbaggroupid 1");
}

TEST_F(GiftBagTest, PlayTimeCountsOnlyWhilePlayingAndIsSavedEveryMinute) {
    StartAt(11108);
    driver.Until([] { return SecondsLeft(Taster) == 2700 - 70; }, "seventy seconds of play", 80);
    // Seventy seconds were played but only the full minute was saved: 2700 - 60 = 2640. The day
    // away costs nothing, and the tolerance covers the seconds spent on reaching the hub.
    Play("kill\nexpect GiftBagEndTime_taster 2640\nclock +86400\nhub");
    EXPECT_NEAR(SecondsLeft(Taster), 2630, 10);

    Play("set GiftBagEndTime_taster 30\nlogin");
    driver.Until([] { return !IsOpen(Taster); }, "the end of the play time", 35);
}

TEST_F(GiftBagTest, AbsenceDatesAndPreconditionsHoldOffersBack) {
    StartAt(11118);
    ComeBackAfterHours(47);
    // Builder stays shut here, where Newcomer has not been bought; the tests that expect it open
    // mark that purchase first.
    for (const int key : {WelcomeBack, Festival, Builder}) {
        EXPECT_FALSE(IsOpen(key)) << key;
    }
    // Together with the 47 hours that were too few, this puts the needed absence at about two
    // days.
    ComeBackAfterHours(49);
    EXPECT_TRUE(IsOpen(WelcomeBack));

    // From 9 March 2026 to 1 February 2027, and on past the festival's end.
    ComeBackAfterHours(329 * 24);
    EXPECT_TRUE(IsOpen(Festival));
    ComeBackAfterHours(21 * 24);
    EXPECT_FALSE(IsOpen(Festival));
}

TEST_F(GiftBagTest, OffersTakeTurnsAtLoginsAndAfterEverySecondDefeat) {
    Play("set chapterprogress_11 11115");
    // Five logins use up the five offers. The defeats go on with the same turn, so the second one
    // starts again at the first offer.
    for (const char* expected : {"开业礼包", "一元尝鲜", "元气补给", "成双礼包", "水手礼包"}) {
        EXPECT_EQ(OpenedDuring("restart"), expected);
    }
    EXPECT_EQ(OpenedDuring(kQuitALevel), "");
    EXPECT_EQ(OpenedDuring(kQuitALevel), "开业礼包");
    EXPECT_EQ(OpenedDuring(kQuitALevel), "");
}

TEST_F(GiftBagTest, TheGoldTrackIntroducesItselfAndThenTakesItsTurnAmongTheOffers) {
    // Two levels into the season it opens after a victory, in place of the offer that the level unlocks.
    Play("include saves/season\nset giftbagopenindex 0\nset GiftBagBuyStatus_newcomer 1\nstart-level 11117 5000");
    EXPECT_EQ(OpenedDuring("play-level"), "黄金券");
    // The level's own offer has unlocked all the same; it only gave up its place on the screen.
    EXPECT_TRUE(IsOpen(Builder));
    EXPECT_EQ(OpenedDuring("start-level\nplay-level"), "");

    // The order runs out at a login, so the next turn is the gold track's, and the one after it the first offer's.
    EXPECT_EQ(OpenedDuring("set giftbagopenindex 7\nlogin"), "");
    EXPECT_EQ(OpenedDuring(kQuitALevel), "");
    EXPECT_EQ(OpenedDuring(kQuitALevel), "黄金券");
    Play("expect giftbagopenindex 0");

    // With the pass bought the gold track loses its turn, and Newcomer is marked bought as well,
    // so the taster is the first that can open.
    Play("set battlepasshasbuy 1\nset giftbagopenindex -1");
    EXPECT_EQ(OpenedDuring("login"), "一元尝鲜");
}

TEST_F(GiftBagTest, UnderTheVariantOffersHaveButtonsInPlaceOfTheList) {
    UseSettings(R"({"wxapp_expt_test": true})");
    StartAt(11115);
    // The variant puts another row behind the same key.
    EXPECT_EQ(UserPayConfMgr::Instance().GetModel(Energy)->id, 103);
    Play("gone MainWin/btnGiftGroup 0\ntap MainWin/btnOffer6");
    TapForReward("DoubleGiftWin/btnGift1");
    // The twins' button has to outlive the first purchase, since the second twin is still for
    // sale.
    Play("tap DoubleGiftWin/btnClose\ntap MainWin/btnOffer6\ntap DoubleGiftWin/btnClose\ntap MainWin/btnOffer3");

    // This one can be bought again after a day.
    TapForReward("GiftBagWin/btnShop");
    ComeBackAfterHours(23);
    EXPECT_FALSE(IsOpen(Energy));
    ComeBackAfterHours(1);
    EXPECT_TRUE(IsOpen(Energy));
}

}  // namespace
}  // namespace bellhop
