/*
 * Plays the saving pot from its opening through its sale to the next pot, with scripted taps in
 * the windows and jumps of the clock. Play takes one command a line; the tests then read the pot's
 * singleton, the player's items and the recorded reports. Where many wins would be needed, "set"
 * writes the pot's amount or times directly.
 */
#include <utility>
#include <vector>

#include "level/inventory/ItemId.h"
#include "shop/savingpot/SavingPotComponent.h"
#include "tests/shop/ShopTest.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

class SavingPotTest : public ShopTest {
protected:
    static SavingPotComponent& Pot() { return SavingPotComponent::Instance(); }
    void WinALevel() { Play("start-level\nplay-level\nhub"); }
};

TEST_F(SavingPotTest, APotOpensFillsIsSoldAndMakesWayForAnEmptyOne) {
    Play("start-level 11109 3000\nplay-level\ntap FightResultWin/btnNext");
    Play("hub\ntext MainWin/btnSavingPot/txtTime 60/360");

    Play("tap MainWin/btnSavingPot\ntap SavingPotWin/btnAction\nsee LevelDataWin/*=+15～25\nhub");
    WinALevel();
    // The pot stood at 60 and the window promised 15 to 25 for a win, so it now holds 60 + 15 = 75
    // to 60 + 25 = 85.
    EXPECT_GE(Pot().GetDiamonNum(), 75);
    EXPECT_LE(Pot().GetDiamonNum(), 85);

    Play("set savingpotnum 355\nhub\nsee MainWin/btnSavingPot/red");
    WinALevel();
    // The pot is full at 360, so from 355 a win adds 5 and not its usual share.
    EXPECT_EQ(Pot().GetAddDiamonNum(), 5);
    EXPECT_EQ(Reports("savingpotfull").size(), 1U);

    const int before = Diamonds();
    const int gold = ItemComponent::Instance().AmountHeld(ItemId::Gold);
    Play("host pay cancel\ntap MainWin/btnSavingPot\ntap SavingPotWin/btnAction\nwait 2\nhost pay ok");
    Play("tap SavingPotWin/btnAction\nuntil DisplayItemWin");
    EXPECT_EQ(RewardsShown(), (std::vector<std::string>{"item_1002 360", "item_1001 100"}));
    Play("tap DisplayItemWin/btnClose\ngone SavingPotWin\ngone MainWin/btnSavingPot\nexpect savingpotnum 0");
    EXPECT_EQ(Diamonds(), before + 360);
    EXPECT_EQ(ItemComponent::Instance().AmountHeld(ItemId::Gold), gold + 100);

    // It lasts 72 hours, and the gap is 12 to 24.
    ComeBackAfterHours(80);
    // 80 hours is past the 72 and short of the gap's earliest end, 72 + 12 = 84.
    EXPECT_FALSE(Pot().IsOpen());
    // 80 + 17 = 97 hours is past the gap's latest end, 72 + 24 = 96.
    ComeBackAfterHours(17);
    Play("text MainWin/btnSavingPot/txtTime 0/360");
}

TEST_F(SavingPotTest, TheCycleAlsoTurnsWhileTheGameRuns) {
    StartAt(11110, R"(set savingpotendtime 20260305120100
                      set savingpotnexttime 20260305120800
                      set savingpotnum 100)");
    Play("tap MainWin/btnSavingPot\ntap SavingPotWin/btnHint\nuntil SavingPotPopWin");
    Play("gone SavingPotPopWin 70\ngone SavingPotWin 2");

    // A win in the gap leaves the old pot's 100 as it was.
    Play("start-level 11110 3000\nplay-level\nhub\ngone MainWin/btnSavingPot 0\nexpect savingpotnum 100");

    // The game is suspended over the gap.
    Play("clock +480");
    driver.Until([] { return Pot().IsOpen(); }, "the next pot", 2);
    EXPECT_EQ(Pot().GetDiamonNum(), 0);
}

TEST_F(SavingPotTest, TheRulesPopUpShowsAndHidesWithoutAClip) {
    StartAt(11110);
    std::vector<std::pair<WindowMoment, double>> moments;
    WindowMgr::Instance().onMoment.Add({kUnowned, [&](WindowMoment moment, const std::string& name) {
                                            if (name == WinName::SavingPotPop) {
                                                moments.emplace_back(moment, driver.PlayedSeconds());
                                            }
                                        }});
    Play("tap MainWin/btnSavingPot\ntap SavingPotWin/btnHint\nuntil SavingPotPopWin");
    ASSERT_EQ(moments.size(), 2U);
    // Without a clip the end of showing carries the very time stamp of its start.
    EXPECT_EQ(moments[1], std::pair(WindowMoment::ShowEnd, moments[0].second));

    driver.Tap("SavingPotPopWin/btnClose");
    ASSERT_EQ(moments.size(), 3U);
    EXPECT_EQ(moments[2].first, WindowMoment::Hide);
    EXPECT_TRUE(Shows(WinName::SavingPot));
}

TEST_F(SavingPotTest, APaymentDeliveredAfterThePotHasRolledOverStillBringsTheThreshold) {
    StartAt(11110);
    // A pot of 250 pays out the threshold that it has reached, 200, and not the 50 above it.
    Play("set savingpotnum 250\nhost pay lost\nhub\ntap MainWin/btnSavingPot\ntap SavingPotWin/btnAction\nwait 2");
    const int before = Diamonds();
    // 432000 seconds are 120 hours, past the 96 by which a pot has given way to the next.
    Play("kill\nclock +432000\nlogin");
    TapForReward("SurePopWin/btnSure");
    EXPECT_EQ(Diamonds(), before + 200);

    // The order was settled by the first grant, so another start offers nothing.
    Play("restart\nwait 3\ngone SurePopWin 0");
    EXPECT_EQ(Diamonds(), before + 200);
}

}  // namespace
}  // namespace bellhop
