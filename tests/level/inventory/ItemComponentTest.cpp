/*
 * Checks how items are counted, spent, saved and timed, by moving a test clock past the moments
 * that matter. WaitMinutes runs the time and then one FixedUpdate, while ShowCurrencyMenu makes
 * the calls that bring energy and its countdown up to date. Start in the middle of a test plays a
 * restart that reads the save. Energy and its unlimited mode therefore have to come out right from
 * stored times, even if no menu was open as they passed.
 */
#include "framework/core/Counts.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/time/DateTime.h"
#include "level/inventory/ItemComponent.h"
#include "tests/support/LevelModelTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ItemComponentTest : public LevelModelTest {
protected:
    ItemComponentTest() { Start(); }

    void WaitMinutes(double minutes) {
        Frame(minutes * kSecondsPerMinute);
        Items().FixedUpdate();
    }

    static void ShowCurrencyMenu() {
        Items().OnActiveCurrencyMenu(true);
        Items().CheckIsUnlimitedEnergyMode();
        Items().FixedUpdate();
    }
};

TEST_F(ItemComponentTest, GoldGoesToTheCurrentHotelsCurrencyAndSurvivesARestart) {
    Record(EvtName::OnCurrencyUpdate);
    Record(EvtName::OnItemNumChanged);
    Items().AddItemNum(ItemId::Gold, 50);
    EXPECT_THAT(events, ElementsAre("OnCurrencyUpdate", "OnItemNumChanged"));

    // Hotel 13 pays in silver: 9 less 2, both asked for as gold, leave 7 silver, and the 50 gold
    // earned before stay as they were.
    Level().ChangeCurChapterId(13);
    EXPECT_EQ(Items().GoldIcon(), "silver");
    EXPECT_FALSE(Items().GoldEnough(1));
    Items().AddItemNum(ItemId::Gold, 9);
    Items().SubItem(ItemId::Gold, 2);
    Items().AddItemNum(ItemId::Diamond, 4);

    Start();
    EXPECT_EQ(Items().Gold(), 50);
    EXPECT_EQ(Items().GetItemNum(ItemId::Silver), 7);
    EXPECT_TRUE(Items().GoldOrGotEngouh(ItemId::Diamond, 4));
    EXPECT_FALSE(Items().GoldOrGotEngouh(ItemId::Diamond, 5));
    EXPECT_FALSE(Items().GoldOrGotEngouh(ItemId::Energy, 1));
}

TEST_F(ItemComponentTest, PiecesBecomeWholeItemsAndCountsStopAtZero) {
    // Ten pieces make one whole item. 25 give two and leave 5; 9 more make 14, which gives a third
    // and leaves 4.
    Items().AddItemNum(3102, 25);
    Items().AddItemNum(3102, 9);
    EXPECT_EQ(Items().GetItemNum(2), 3);
    EXPECT_EQ(Items().GetItemNum(3102), 4);

    Items().SubItem(2, 5);
    EXPECT_EQ(Items().GetItemNum(2), 0);
}

TEST_F(ItemComponentTest, AnUnknownItemIsReportedAndChangesNothing) {
    Record(EvtName::OnItemNumChanged);
    Items().AddItemNum(777, 1);
    EXPECT_EQ(Items().GetItemNum(777), 0);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("777")));
}

TEST_F(ItemComponentTest, ATimedBoosterExtendsARunningPeriodAndRestartsAnExpiredOne) {
    Items().AddItemNum(4001, 30);
    WaitMinutes(10);
    Items().AddItemNum(4001, 30);
    // 20 minutes were left of the first 30, and the second grant is added to them. Once the period
    // is over, a grant counts from the present moment, so 5 minutes are just 5.
    EXPECT_EQ(Items().FreeSecondsLeft(4001), 50 * 60);

    WaitMinutes(500);
    EXPECT_EQ(Items().FreeSecondsLeft(4001), 0);
    Items().AddItemNum(4001, 5);
    EXPECT_EQ(Items().FreeSecondsLeft(4001), 5 * 60);
}

TEST_F(ItemComponentTest, TicketsAreToppedUpOnceADayAndASurplusStays) {
    Items().UpdateSpurLevelTickets();
    Items().SubItem(ItemId::SpurTicket, 5);
    Start();
    Items().UpdateSpurLevelTickets();
    EXPECT_EQ(Items().SpurLevelTiket(), 0);

    Frame(kSecondsPerDay);
    Items().UpdateSpurLevelTickets();
    EXPECT_EQ(Items().SpurLevelTiket(), 5);

    // The daily top-up fills the count to five and does not add five, so 7 tickets stay 7.
    Items().AddItemNum(ItemId::SpurTicket, 2);
    Frame(kSecondsPerDay);
    Items().UpdateSpurLevelTickets();
    EXPECT_EQ(Items().SpurLevelTiket(), 7);
}

TEST_F(ItemComponentTest, EnergyCatchesUpWhenAMenuIsShownAndKeepsItsRhythm) {
    // One unit returns every 30 minutes, counted from this first spend. The 95 minutes that follow
    // give three units and 5 minutes of the next, so 25:00 remain. If the second spend restarted
    // the count, its 85 minutes would give just two.
    Items().SubItem(ItemId::Energy, 1);
    WaitMinutes(10);
    Items().SubItem(ItemId::Energy, 3);
    WaitMinutes(85);
    EXPECT_EQ(Items().Energy(), 1);

    Start();
    ShowCurrencyMenu();
    EXPECT_EQ(Items().Energy(), 4);
    EXPECT_EQ(Items().energyTime.Value(), "25:00");

    WaitMinutes(1000);
    EXPECT_EQ(Items().Energy(), 5);
    EXPECT_EQ(Items().energyTime.Value(), "已满");
    EXPECT_EQ(DataUtils::GetStringData(PlayerPrefsKey::ENERGYUPDATETIME), "");
}

TEST_F(ItemComponentTest, UnlimitedEnergyRefillsIgnoresCostsAndEnds) {
    Items().SubItem(ItemId::Energy, 4);
    Items().AddItemNum(ItemId::UnlimitedEnergy, 60);
    WaitMinutes(40);
    Items().AddItemNum(ItemId::UnlimitedEnergy, 60);

    Start();
    ShowCurrencyMenu();
    // Recording starts after the menu has been shown, so the single event is the end of the mode:
    // a cost that is ignored sends no currency update.
    Record(EvtName::OnCurrencyUpdate);
    Record(EvtName::OnUnlimitedEnergyMode);
    Items().SubItem(ItemId::Energy, 1);
    EXPECT_EQ(Items().Energy(), 5);
    // 20 minutes were left of the first hour, and 60 came on top.
    EXPECT_EQ(Items().energyTime.Value(), "80:00");

    WaitMinutes(81);
    EXPECT_FALSE(Items().UnlimitedEnergyMode());
    EXPECT_THAT(events, ElementsAre("OnUnlimitedEnergyMode"));
}

TEST_F(ItemComponentTest, UnlimitedEnergyEndsOnTimeInALevelWhereNoMenuCountsItDown) {
    Items().AddItemNum(ItemId::UnlimitedEnergy, 30);
    ShowCurrencyMenu();
    Items().OnActiveCurrencyMenu(false);
    WaitMinutes(29);
    // Minute 29 is still inside the 30, so the cost is ignored. At minute 31 the same cost empties
    // the count, although no menu was there to end the mode.
    Items().SubItem(ItemId::Energy, 5);
    EXPECT_EQ(Items().Energy(), 5);
    EXPECT_TRUE(Level().TryStartLevel());

    WaitMinutes(2);
    Items().SubItem(ItemId::Energy, 5);
    EXPECT_EQ(Items().Energy(), 0);
    TakeWindows();
    EXPECT_FALSE(Level().TryStartLevel());
    EXPECT_THAT(TakeWindows(), ElementsAre(WinName::RecovErenergy));
}

TEST_F(ItemComponentTest, UnlimitedEnergyGrantedAfterAnUnnoticedEndKeepsAllItsMinutes) {
    Items().AddItemNum(ItemId::UnlimitedEnergy, 10);
    WaitMinutes(25);
    // The first 10 minutes ran out 15 minutes ago. Added to that old end, this grant would show
    // only 15:00.
    Items().AddItemNum(ItemId::UnlimitedEnergy, 30);
    ShowCurrencyMenu();
    EXPECT_EQ(Items().energyTime.Value(), "30:00");
}

TEST_F(ItemComponentTest, CapacityItemsRaiseTheEnergyCapWhileTheyAreHeld) {
    Items().AddItemNum(ItemId::PassEnergy, 2);
    Start();
    EXPECT_EQ(Items().MaxEnergy(), 7);
    EXPECT_EQ(Items().Energy(), 7);

    // Taking 3 of the 2 held leaves none, so the cap falls from 7 to 5 and the energy above it
    // goes too.
    Items().SubItem(ItemId::PassEnergy, 3);
    EXPECT_EQ(Items().MaxEnergy(), 5);
    EXPECT_EQ(Items().Energy(), 5);
}

TEST_F(ItemComponentTest, GrantsOfEveryKindStopAtTheLargestCountAndCostsTakeFromThere) {
    constexpr int kBillion = 1'000'000'000;
    for (const int id : {ItemId::Gold, ItemId::Diamond, ItemId::PassEnergy, ItemId::FastDelivery}) {
        // Three billion is more than a 32-bit int holds, so the sum has to be bounded before the
        // third grant is stored.
        for (int mail = 0; mail < 3; ++mail) {
            Items().AddItemNum(id, kBillion);
        }
        EXPECT_EQ(Items().AmountHeld(id), Counts::kLargest) << id;
    }
    EXPECT_EQ(Items().MaxEnergy(), Counts::kLargest);
    EXPECT_EQ(Items().Energy(), Counts::kLargest);

    // The caps of a save that holds the largest count of a capacity item are summed within the bound too.
    Start();
    EXPECT_EQ(Items().MaxEnergy(), Counts::kLargest);
    Items().SubItem(ItemId::Gold, kBillion);
    Items().SubItem(ItemId::PassEnergy, Counts::kLargest);
    EXPECT_EQ(Items().Gold(), Counts::kLargest - kBillion);
    EXPECT_EQ(Items().MaxEnergy(), 5);
    EXPECT_EQ(Items().Energy(), 5);
}

}  // namespace
}  // namespace bellhop
