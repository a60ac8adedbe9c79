/*
 * Buys boosters through the item shop, both from the hub and inside a running level, where the
 * shop also holds the fight paused. The tests set the balance first and then compare it, the
 * booster count and the open windows after the taps.
 */
#include "level/fight/FightLogic.h"
#include "tests/shop/ShopTest.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

class ShopItemTest : public ShopTest {
protected:
    static int Boosters(int id) { return ItemComponent::Instance().GetItemNum(id); }
};

TEST_F(ShopItemTest, ABundleShowsItsExactPriceAndChargesTheWholePart) {
    struct Case {
        const char* bundle;
        const char* booster;
        int item;
        const char* shown;
        int cost;
    };
    // Four fifths of 30 is 24, which single-precision arithmetic would make 23.
    const Case cases[] = {{"1,3,90", "Booster3", 3, "40.5", 40}, {"1,3,80", "Booster1", 1, "24", 24}};
    // Three boosters at 90 percent: 45 * 0.9 = 40.5 is shown in full, and 40 is charged.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.bundle);
        ReplaceRow("global", fmt::format("1025,\"{}\"", each.bundle));
        // The balance is exactly the cost, so ending at 0 shows that the fraction was dropped and
        // the purchase not refused.
        StartAt(11115, fmt::format("set diamonds {}", each.cost));
        Play(fmt::format("tap MainWin/btnLevelInfo\ntap LevelDataWin/{}", each.booster));
        Play(fmt::format("text ShopItemWin/btnMultipShop/txtCost {}", each.shown));
        TapForReward("ShopItemWin/btnMultipShop");
        EXPECT_EQ(Boosters(each.item), 3);
        EXPECT_EQ(Diamonds(), 0);
        Play("close");
    }

    // No diamonds are left by now, so the tap leads to the store and buys nothing.
    Play("hub\ntap MainWin/btnLevelInfo\ntap LevelDataWin/Booster2\ntap ShopItemWin/btnShop\nuntil StoreWin");
    EXPECT_FALSE(Shows(WinName::ShopItem));
    EXPECT_EQ(Boosters(2), 0);
}

TEST_F(ShopItemTest, InALevelTheShopWaitsBehindTheStoreAndThenResumesPlay) {
    Play(R"(set diamonds 0
            start-level 11109
            wait 5
            tap FightWin/Booster5
            tap ShopItemWin/btnShop
            until StoreWin)");
    TapForReward("StoreWin/StoreCell#2/bottom/btnBuy");
    Play("tap StoreWin/btnClose\ngone StoreWin");
    // The item shop is still open beneath the closed store, so the fight must not run on yet.
    EXPECT_TRUE(FightLogic::Instance().Pause());

    const int before = Diamonds();
    // In a level the purchase shows no reward window; the shop closes and play resumes.
    Play("tap ShopItemWin/btnShop\nwait 1\ngone DisplayItemWin 0\ngone ShopItemWin");
    EXPECT_EQ(Boosters(5), 1);
    EXPECT_EQ(Diamonds(), before - 12);
    EXPECT_FALSE(FightLogic::Instance().Pause());
}

}  // namespace
}  // namespace bellhop
