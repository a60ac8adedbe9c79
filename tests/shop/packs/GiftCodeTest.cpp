/*
 * Types gift codes into the settings window and checks that the case of a letter matters and that
 * a code pays once, even across a restart.
 */
#include "tests/shop/ShopTest.h"

namespace bellhop {
namespace {

class GiftCodeTest : public ShopTest {
protected:
    void Enter(std::string_view code) {
        // Erasing first clears what an earlier try left in the field.
        Play("hub\ntap MainWin/btnSet\ntap SetWin/btnShowExchange\ntap SetWin/objInputField\nkey erase 20");
        driver.Type(code);
        Play("tap SetWin/btnExchange\nwait 1");
    }
};

TEST_F(GiftCodeTest, ACodeIsRedeemedOnceAndOnlyAsItIsWritten) {
    StartAt(11104);
    Enter("bellhop888");
    EXPECT_EQ(Diamonds(), 0);

    const int gold = ItemComponent::Instance().Gold();
    Play("tap SetWin/btnExChangeClose");
    Enter("Bellhop888");
    Play("see DisplayItemWin/*=300\nrestart");
    Enter("Bellhop888");
    Play("gone DisplayItemWin 0");
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(ItemComponent::Instance().Gold(), gold + 300);
    EXPECT_EQ(Reports("cdkey").size(), 1U);
}

}  // namespace
}  // namespace bellhop
