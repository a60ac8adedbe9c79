/*
 * Lets levels fail and checks each way of reviving: free, with coins, with diamonds, for money and
 * by video. For each way it compares the seconds and boosters gained with what the player gave up.
 * RunOutOfTime leads to the revive window, and a successful revive shows in the level running
 * again.
 */
#include "framework/events/EvtManager.h"
#include "level/entity/EntityMgr.h"
#include "level/staff/Waiter.h"
#include "shop/store/StoreConf.h"
#include "tests/level/windows/LevelWindowTest.h"

namespace bellhop {
namespace {

using ReLiveWinTest = LevelWindowTest;

/// It has the rule that nothing may be thrown away.
constexpr int kNoWasteLevel = 11112;
constexpr int kMelon = 11006;

TEST_F(ReLiveWinTest, IsFreeOnceThenTakesCoinsThenDiamondsAndThenIsOver) {
    Begin(11105, "set diamonds 100\nset commonitem_6 4");
    const int energy = Items().Energy();
    // The prices in order: free, two of the four coins, and 50 of the 100 diamonds.
    for (const char* price : {"免费", "2/4", "50"}) {
        RunOutOfTime();
        Play(fmt::format("text ReLiveWin/txtMoney {}\ntap ReLiveWin/btnDiamondRelive", price));
        ASSERT_TRUE(Fight().Running()) << price;
        EXPECT_EQ(Level().fightTime.Value(), 20);
        EXPECT_TRUE(Level().HasSomeItem(LevelItemType::Patience));
    }
    EXPECT_EQ(Items().GetItemNum(ItemId::ReviveCoin), 2);
    EXPECT_EQ(Items().Got(), 50);
    // Energy stays untouched through the three revives and drops by one when the level is finally
    // lost.
    EXPECT_EQ(Items().Energy(), energy);

    RunOutOfTime();
    Play("until FailWin");
    EXPECT_EQ(Items().Energy(), energy - 1);
}

TEST_F(ReLiveWinTest, StaysOpenWithoutEnoughDiamonds) {
    // The free revive is marked as used and 14 diamonds are not enough, so the tap must change
    // nothing.
    Begin(11105, "set zuanshirelive 1\nset diamonds 14");
    RunOutOfTime();
    Play("tap ReLiveWin/btnDiamondRelive");
    EXPECT_TRUE(WindowMgr::Instance().HasShow(WinName::ReLive));
    EXPECT_EQ(Items().Got(), 14);
}

TEST_F(ReLiveWinTest, OnlyItsOwnProductPaysForARevive) {
    Begin(11105);
    RunOutOfTime();
    Play("host pay cancel\nsee ReLiveWin/objSign\ntap ReLiveWin/btnMoneyRelive\nwait 3");
    // A successful payment for another product arrives while the window is open and must not
    // revive the level.
    EvtManager::Instance().DispatchEvent(EvtName::OnPayEnd, {true, 61});
    ASSERT_TRUE(WindowMgr::Instance().HasShow(WinName::ReLive));

    Play("host pay ok\ntap ReLiveWin/btnMoneyRelive");
    driver.Until([] { return Fight().Running(); }, "the revive");
    EXPECT_EQ(Level().fightTime.Value(), 40);
    EXPECT_TRUE(Level().HasSomeItem(LevelItemType::MoveSpeed));
    // The purchase also brings a free period of 30 minutes; the range allows for the time that has
    // passed since.
    EXPECT_GT(Items().FreeSecondsLeft(4001), 29 * 60);
    EXPECT_LE(Items().FreeSecondsLeft(4001), 30 * 60);

    RunOutOfTime();
    // The special offer holds for one purchase, after which the usual price is shown without its
    // sign.
    const int usualPrice = StoreConfMgr::Instance().GetModel(102)->price;
    Play(fmt::format("text ReLiveWin/txtRMB {}\ngone ReLiveWin/objSign 0", usualPrice));
}

TEST_F(ReLiveWinTest, ARevivePaidForAndDeliveredAfterARestartIsBoughtAllTheSame) {
    Begin(11105);
    RunOutOfTime();
    // The host takes the payment, and its answer is lost: the revive is delivered at the next start.
    Play(R"(host pay lost
            tap ReLiveWin/btnMoneyRelive
            wait 3
            restart
            tap SurePopWin/btnSure
            hub
            expect oneYuanRelive 1)");
    EXPECT_GT(Items().FreeSecondsLeft(4001), 29 * 60);

    // The restart ended the old level, so a new one has to fail before the price can be seen.
    ReachStartPopup();
    StartLevel();
    RunOutOfTime();
    Play(fmt::format("text ReLiveWin/txtRMB {}\ngone ReLiveWin/objSign 0",
                     StoreConfMgr::Instance().GetModel(102)->price));
}

TEST_F(ReLiveWinTest, AVideoRevivesOnlyWhenItWasWatched) {
    Play("settings review.json");
    Begin(11105);
    RunOutOfTime();
    Play("host playRewardVideo fail\ntap ReLiveWin/btnAdRelive\nwait 6");
    EXPECT_FALSE(Fight().Running());
    Play("host playRewardVideo ok\ntap ReLiveWin/btnAdRelive");
    driver.Until([] { return Fight().Running(); }, "the revive");
    EXPECT_EQ(Level().fightTime.Value(), 15);
    // Unlike the revives above, the one by video adds no booster.
    EXPECT_TRUE(Level().useItems.empty());
}

TEST_F(ReLiveWinTest, ThrowingFoodAwayFailsALevelThatForbidsItAndTheReviveAddsNoTime) {
    Begin(kNoWasteLevel);
    // Nothing has been picked up yet, and tapping an empty hand does not count as throwing food
    // away.
    Play("tap FightWin/btnLeftHand");
    EXPECT_TRUE(Fight().Running());

    Waiter& waiter = *EntityMgr::Instance().waiter;
    waiter.ChangeHanderId(kMelon, Hand::Right, true);
    Play("see FightWin/imgRightFoodHand\ntap FightWin/btnRightHand\ntext ReLiveWin/txtFailDes 有物品被丢掉了");
    EXPECT_EQ(waiter.rightHanderId.Value(), 0);
    const int secondsLeft = Level().fightTime.Value();
    Play("tap ReLiveWin/btnDiamondRelive");
    EXPECT_TRUE(Fight().Running());
    // The level failed with time left, so the revive goes on from the same second.
    EXPECT_EQ(Level().fightTime.Value(), secondsLeft);
}

}  // namespace
}  // namespace bellhop
