/*
 * Plays the ladder of twenty reward videos and the energy refill through their windows, with the
 * shop fixture's host paying for each video. Progress, cycle number and refresh time live in the
 * save, so the tests set them directly or move the clock past midnight, then compare the cells,
 * the balance and the last gift's id.
 */
#include <limits>
#include <string>

#include "level/inventory/ItemId.h"
#include "shop/ads/WatchAdCompontents.h"
#include "shop/packs/GiftPackConf.h"
#include "tests/shop/ShopTest.h"

namespace bellhop {
namespace {

class LadderTest : public ShopTest {
protected:
    void Watch(int videos) {
        for (int i = 0; i < videos; ++i) {
            TapForReward("AdWin/btnWatch");
        }
    }
    // Steps count from zero, so 19 is the twentieth and last.
    static std::string LastGift() { return WatchAdCompontents::Instance().GetWatchAdRewardConfig(19)->id; }
};

TEST_F(LadderTest, OnlyAWholeLadderMovesTheLastGiftOnAtMidnight) {
    StartAt(11107);
    Play("tap MainWin/btnFreeAd\nhost playRewardVideo fail\ntap AdWin/btnWatch\nwait 2\nhost playRewardVideo ok");
    Play("expect watchadprogress 0");
    Watch(7);
    Play("restart\nhub\ntap MainWin/btnFreeAd\nsee AdWin/AdCell#6/objClaimed\nsee AdWin/AdCell#7/objGlow");
    // Seven and twelve make nineteen, one short of the whole ladder, so the midnight that follows
    // clears the progress but leaves the last gift at 4020.
    Watch(12);
    EXPECT_EQ(Diamonds(), 30);

    ComeBackAfterHours(13);
    Play("tap MainWin/btnFreeAd\nsee AdWin/AdCell#0/objGlow\ntap AdWin/btnLast\nsee AdWin/AdCell#19");
    EXPECT_EQ(LastGift(), "4020");
    Watch(20);
    Play("gone AdWin/btnWatch\nsee AdWin/AdCell#19/objClaimed");
    EXPECT_EQ(Diamonds(), 75);
    EXPECT_EQ(ItemComponent::Instance().GetItemNum(2002), 1);

    // Midnight passes while the window is open.
    Play("clock +86400\nsee AdWin/btnWatch\nsee AdWin/AdCell#0/objGlow\ngone AdWin/btnLast\nexpect watchadciclenum 2");
    EXPECT_EQ(LastGift(), "4021");
}

TEST_F(LadderTest, TheCountdownTicksAndADamagedSaveStartsAFreshDay) {
    // The time cannot be read and 99 is beyond the twenty steps. The day starts again at step 0,
    // but 99 does not pass for a finished ladder: the cycle stays 7.
    StartAt(11107, "set watchadrefreshtime soon\nset watchadprogress 99\nset watchadciclenum 7");
    Play("tap MainWin/btnFreeAd\nsee AdWin/*=11:59:\nsee AdWin/*=11:58: 70\nexpect watchadprogress 0");
    Play("expect watchadciclenum 7");
    EXPECT_EQ(LastGift(), "4022");
}

TEST_F(LadderTest, AWholeLadderAtTheLargestCycleStaysThereAtMidnight) {
    // One more than this would overflow an int, so the cycle has to stay where it is while the
    // progress still returns to 0.
    const std::string largest = std::to_string(std::numeric_limits<int>::max());
    StartAt(11107, "set watchadciclenum " + largest);
    Play("tap MainWin/btnFreeAd");
    Watch(20);
    Play("clock +86400\nsee AdWin/btnWatch\nexpect watchadprogress 0\nexpect watchadciclenum " + largest);
}

TEST_F(LadderTest, TheListOpensTwoStepsBeforeTheCurrentOneUntilTheLastTwo) {
    struct Case {
        int progress;
        const char* first;
        const char* hidden;
    };
    // At 17 the list opens at 17 - 2 = 15. At 0 there is nothing before the first cell, and from
    // 18 on the list stays at its top.
    const Case cases[] = {{0, "AdCell#0", "AdCell#15"},
                          {17, "AdCell#15", "AdCell#0"},
                          {18, "AdCell#0", "AdCell#15"},
                          {20, "AdCell#0", "AdCell#15"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.progress);
        // The refresh time is the coming midnight, so the progress set here still belongs to the
        // current day.
        StartAt(11107, fmt::format("set watchadrefreshtime 20260306000000\nset watchadprogress {}", each.progress));
        Play(fmt::format("tap MainWin/btnFreeAd\nuntil AdWin\nwait 2\nsee AdWin/{}\ngone AdWin/{} 0", each.first,
                         each.hidden));
    }
}

using EnergyRefillTest = ShopTest;

TEST_F(EnergyRefillTest, APoorPlayerGoesToTheStoreComesBackAndFillsUp) {
    StartAt(11104);
    ItemComponent::Instance().SubItem(ItemId::Energy, 2);
    Play("tap MainWin/btnEnergy\ntap RecovErenergyWin/btnAd\ntext RecovErenergyWin/txtEnergy 4/5");
    // Without diamonds the buy button leads to the store and this window goes. Closing the store
    // brings it back, so the next buy needs no tap in the hub.
    Play("tap RecovErenergyWin/btnBuy\nuntil StoreWin\ngone RecovErenergyWin");
    TapForReward("StoreWin/StoreCell#0/bottom/btnBuy");
    Play("tap StoreWin/btnClose\ntap RecovErenergyWin/btnBuy\ngone RecovErenergyWin");
    EXPECT_TRUE(ItemComponent::Instance().IsMaxEnergy());
    EXPECT_EQ(Diamonds(), 100);
}

}  // namespace
}  // namespace bellhop
