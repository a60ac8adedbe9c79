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
    ReplaceRow("global", "1025,\"1,3,90\"");
    StartAt(11115, "set diamonds 40");
    Play("tap MainWin/btnLevelInfo\ntap LevelDataWin/Booster3\ntext ShopItemWin/btnMultipShop/txtCost 40.5");
    TapForReward("ShopItemWin/btnMultipShop");
    EXPECT_EQ(Boosters(3), 3);
    EXPECT_EQ(Diamonds(), 0);

    Play("tap LevelDataWin/Booster1\ntap ShopItemWin/btnShop\nuntil StoreWin");
    EXPECT_FALSE(Shows(WinName::ShopItem));
    EXPECT_EQ(Boosters(1), 0);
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
    EXPECT_TRUE(FightLogic::Instance().Pause());

    const int before = Diamonds();
    Play("tap ShopItemWin/btnShop\nwait 1\ngone DisplayItemWin 0\ngone ShopItemWin");
    EXPECT_EQ(Boosters(5), 1);
    EXPECT_EQ(Diamonds(), before - 12);
    EXPECT_FALSE(FightLogic::Instance().Pause());
}

}  // namespace
}  // namespace bellhop
