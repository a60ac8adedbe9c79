/*
 * Covers costumes from the shop window to their effect in a level. DressedTest buys, tries on and
 * saves them by touches and compares balances, reports, staff models and level numbers.
 * DressedCompontentsTest sets its own small table and asks the component directly for bonuses. In
 * both, a costume takes effect through the saved id of what a role wears, so tests write that key
 * and then start a level or call InitData.
 */
#include <fmt/format.h>

#include "framework/core/GameStartConfigs.h"
#include "framework/save/DataUtils.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/entity/EntityMgr.h"
#include "level/inventory/ItemComponent.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/Character.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/dressed/DressedConf.h"
#include "tests/support/LevelModelTest.h"
#include "tests/support/PlatformTest.h"

namespace bellhop {

namespace {

class DressedTest : public PlatformTest {
protected:
    static constexpr int kTailcoat = 2003;

    DressedTest() { Play("include saves/early\nset chapterprogress_11 11113"); }

    /// The tailcoat costs 1500 gold and 60 diamonds.
    void TapBuyTailcoat(int gold, int diamonds) {
        Play(fmt::format("set gold {}\nset diamonds {}", gold, diamonds));
        // Stops right after the tap on the price, as the balance decides what comes next: the
        // purchase itself, the store when diamonds are short, or the exchange when only gold is.
        Play("hub\ntap MainWin/btnDressed\ntap DressedWin/Cell#2\ntap DressedWin/btnGameMoney");
    }

    // Dereferences the result unchecked, so the role must be present in the running hotel or
    // level.
    static Character& Staff(ActorType role) { return *EntityMgr::Instance().GetCharacter(role); }
    static bool OwnsTailcoat() { return ItemComponent::Instance().GetItemNum(kTailcoat) > 0; }
};

TEST_F(DressedTest, ABoughtCostumeIsWornInTheHotelOnceSavedAndAfterARestart) {
    TapBuyTailcoat(1600, 61);
    Play("tap DisplayItemWin/btnClose\nexpect gold 100\nexpect diamonds 1\ngone DressedWin/Cell#2/imgLock 1");
    // Buying unlocks the costume but does not put it on; the waiter changes after the save button
    // and the return to the hub.
    EXPECT_EQ(Staff(ActorType::Waiter).GetCurSpineName(), "Assets/Rigs/People/Waiter.rig");

    // The second tap saves an unchanged choice and must not send another report.
    Play("tap DressedWin/btnSave\nsee DressedWin/Cell#2/objSelect 1\ntap DressedWin/btnSave\nhub");
    EXPECT_EQ(Staff(ActorType::Waiter).GetCurSpineName(), "Assets/Rigs/People/WaiterGala.rig");
    EXPECT_EQ(Reports("dresschange").size(), 1U);

    Play("restart\nhub");
    EXPECT_EQ(Staff(ActorType::Waiter).GetCurSpineName(), "Assets/Rigs/People/WaiterGala.rig");
}

TEST_F(DressedTest, AShortageTakesNothingAndAnExchangeTakesThePriceOnce) {
    TapBuyTailcoat(1500, 59);
    Play("until StoreWin\nexpect gold 1500\nexpect diamonds 59");
    EXPECT_FALSE(OwnsTailcoat());

    // Now 100 gold are missing, which the exchange covers for 5 diamonds: 200 - 5 - 60 leaves 135.
    // Closing the offer takes nothing.
    TapBuyTailcoat(1400, 200);
    Play("tap NotEnoughWin/btnClose\nwait 1");
    EXPECT_FALSE(OwnsTailcoat());

    Play(
        "tap DressedWin/btnGameMoney\ntap NotEnoughWin/btnGo\nuntil DisplayItemWin\nexpect gold 0\nexpect diamonds "
        "135");
    EXPECT_TRUE(OwnsTailcoat());

    // The exchange reports what it took, and the costume its price, as a purchase without one does.
    const auto costs = Reports("resource_cost");
    ASSERT_EQ(costs.size(), 2U);
    // The 65 diamonds are the 5 for the missing gold and the 60 of the price. Both reports show
    // the same final balances, so their amounts overlap and must not be added together.
    ExpectHas(costs[0], R"({"change_reason":"钻石兑换金币","resource_info":[
        {"after_num":0,"change_num":1400,"item_id":"1001","item_type":"3"},
        {"after_num":135,"change_num":65,"item_id":"1002","item_type":"3"}]})");
    ExpectHas(costs[1], R"({"change_reason":"服装获取","change_detail":"服装获取_2003","resource_info":[
        {"after_num":0,"change_num":1500,"item_id":"1001","item_type":"3"},
        {"after_num":135,"change_num":60,"item_id":"1002","item_type":"3"}]})");
    ExpectHas(Reports("resource_get").back(), R"({"change_reason":"服装获取","change_detail":"服装获取_2003"})");
}

TEST_F(DressedTest, AKillAsTheExchangeTakesThePriceKeepsTheCostumeItPaidFor) {
    TapBuyTailcoat(1400, 200);
    Play("until NotEnoughWin\nwait 1");
    driver.Tap("NotEnoughWin/btnGo");
    // The kill follows the tap at once, before any reward window is dealt with. Price and costume
    // must already be saved together by then, or the player would have paid for nothing.
    driver.Kill();
    Play("expect gold 0\nexpect diamonds 135\nrestart\nhub");
    EXPECT_TRUE(OwnsTailcoat());
}

TEST_F(DressedTest, TabsPutAwayWhatWasTriedOnAndAnOfferedCostumeLeadsToItsOffer) {
    // The same cell shows +10% for the waiter and +10 for the receptionist, as the unit depends on
    // the bonus. Changing tabs drops the unsaved costume, so the waiter is back in the one worn
    // before.
    Play(R"(hub
            tap MainWin/btnDressed
            tap DressedWin/Cell#1
            text DressedWin/dressedWaiter/txtName 海风水手装
            text DressedWin/Cell#1/txtBonus +10%
            gone DressedWin/btnSave 0.1
            tap DressedWin/tglReceptionist
            text DressedWin/Cell#1/txtBonus +10
            tap DressedWin/tglWaiter
            text DressedWin/dressedWaiter/txtName 经典门童装
            tap DressedWin/tglReceptionist
            tap DressedWin/Cell#1
            tap DressedWin/btnGetPath
            until GiftBagWin)");
}

TEST_F(DressedTest, WornCostumesChangeTheNumbersOfARealLevel) {
    // Starts the level anew on each call, so costumes set in between are applied. Duration and
    // clock are added up, and the sum is compared exactly.
    const auto measure = [this] {
        Play("start-level 11104 5000\nwait 5");
        return std::tuple(LevelCompontents::Instance().FightDur() + LevelCompontents::Instance().fightTime.Value(),
                          Staff(ActorType::Waiter).GetSpeed(), Staff(ActorType::Receptionist).GetSpeed(),
                          UpgradeCompontents::Instance().GetWaitTime(11001));
    };
    const auto [time, waiterSpeed, receptionistSpeed, patience] = measure();
    Play("set waiterdressed 2002\nset receptionistdressed 2007");
    EXPECT_THAT(measure(),
                testing::FieldsAre(time + 10, testing::FloatEq(waiterSpeed * 1.1F), receptionistSpeed, patience + 2));

    // The tailcoat adds a tenth to the level's gold.
    Play("set waiterdressed 2003\nstart-level 11104 5000");
    const int before = ItemComponent::Instance().Gold();
    Play("play-level");
    const int earned = LevelCompontents::Instance().ResultGolds();
    // With 10 gold or less the tenth would be too small to tell a working bonus from a missing
    // one. The division drops the remainder: 123 earned would add 12.
    ASSERT_GT(earned, 10);
    EXPECT_EQ(ItemComponent::Instance().Gold() - before, earned + earned / 10);
    Play("see FightResultWin/GoldUp");
}

TEST_F(DressedTest, TheGownAddsToEachPaymentInTheCityButNotAtTheInn) {
    const auto takings = [this](int level, int costume) {
        // Level and start arguments are the same for both costumes of a comparison, so a
        // difference in gold comes from the costume.
        Play(fmt::format("set receptionistdressed {}\nstart-level {} 0\nplay-level", costume, level));
        return LevelCompontents::Instance().ResultGolds();
    };
    EXPECT_EQ(takings(11102, 2008), takings(11102, 2006));
    EXPECT_GT(takings(12101, 2008), takings(12101, 2006));
}

class DressedCompontentsTest : public LevelModelTest {
protected:
    void SetUp() override {
        Start({{11, 11104}, {12, 12101}, {13, 13101}});
        // The first row is the waiter's and the next two are the receptionist's. Rows 1 and 2
        // share suit 7, while row 3 has suit 8 and no list of hotels. The rows from 10001 on
        // belong to the experiment.
        SetTable("dressed",
                 {R"(1,0,1,,,0,0,,,"1,0.5;5,0.15",11,"1,2",7,)", R"(2,0,2,,,0,0,,,"1,0.25","11,12","1,40",7,)",
                  R"(3,0,2,,,0,Sign,,,"1,0.25",,,8,)", R"(10001,0,1,,,0,0,,,"1,9",,,1,)", "10002,0,2,,,0,0,,,,,,2,"});
    }

    static DressedCompontents& Costumes() { return DressedCompontents::Instance(); }
};

TEST_F(DressedCompontentsTest, BonusesAddUpWithTheWaitersSuitAndOnlyInTheirHotels) {
    // In hotel 11, costume 2 gives 0.5 from the waiter, 0.25 of its own and 2 for the suit from
    // the waiter's row, so 2.75; the 40 in its own row does not count. Costume 3 breaks the suit,
    // leaving 0.75. In hotel 12 the waiter's row no longer applies, and in 13 just costume 3 does.
    // The unknown 404 gives the same result as costume 2.
    const struct {
        int receptionist, hotel;
        float bonus;
    } cases[] = {{2, 11, 2.75F}, {3, 11, 0.75F}, {2, 12, 0.25F}, {2, 13, 0}, {3, 13, 0.25F}, {404, 11, 2.75F}};
    for (const auto& [receptionist, hotel, bonus] : cases) {
        DataUtils::SaveData(PlayerPrefsKey::ReceptionistDressed, receptionist);
        // The worn costume is read from the save here, so this has to follow the write.
        Costumes().InitData();
        Level().ChangeCurChapterId(hotel);
        EXPECT_EQ(Costumes().GetDressedAttribute(FightAttribute::DuceMakeTime), bonus)
            << receptionist << " in " << hotel;
    }
    // With an id given, that costume's own bonus is returned, without the receptionist's share or
    // the suit.
    EXPECT_EQ(Costumes().GetDressedAttribute(FightAttribute::DuceMakeTime, 1), 0.5F);
    // 0.15 of 333 is 49.95, and the fraction is dropped.
    EXPECT_EQ(Costumes().ResultGoldBonus(333), 49);
}

TEST_F(DressedCompontentsTest, TheExperimentReadsItsOwnRowsUnderTheSameKeys) {
    // The flag must be set before InitData, which picks the rows by it. Row 10001 is then found
    // under id 1, with its bonus of 9 in place of 0.5.
    GameStartConfigs::Instance().wxapp_expt_test = true;
    Costumes().InitData();
    EXPECT_EQ(Costumes().DressedCount(), 1);
    EXPECT_EQ(Costumes().WornId(ActorType::Waiter), 1);
    EXPECT_EQ(Costumes().GetDressedAttribute(FightAttribute::DuceMakeTime, 1), 9);
}

}  // namespace

}  // namespace bellhop
