/*
 * Checks the window that offers diamonds for missing gold: its exchange rates and the answer it
 * gives to whoever opened it. Offer sets the purse and opens the window, Answer taps a button, and
 * paid keeps the reply.
 */
#include <optional>

#include "framework/save/DataUtils.h"
#include "level/inventory/ItemComponent.h"
#include "level/windows/NotEnoughWin.h"
#include "tests/support/GameTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

class NotEnoughWinTest : public SceneTest, public Tracked {
protected:
    /// Opens the window for a player who has 50 gold and that many diamonds.
    void Offer(int price, int extraDiamonds, int diamonds) {
        DataUtils::SaveData(PlayerPrefsKey::GOLD, 50);
        DataUtils::SaveData(PlayerPrefsKey::DIAMONDS, diamonds);
        // Empty means that no answer has come, which differs from false, the answer of a player
        // who declines.
        paid.reset();
        const NotEnoughWin::ExchangedBack back{this, [this](bool exchanged, int) { paid = exchanged; }};
        NotEnoughWin::Open(price, extraDiamonds, back);
        driver.UntilWindow(WinName::NotEnough);
    }

    void Answer(std::string_view button) {
        driver.Tap(button);
        driver.Wait(1);
    }

    std::optional<bool> paid;
};

TEST_F(NotEnoughWinTest, RatesFollowTheBracketsAndRoundUp) {
    // 21 gold at 20 a diamond rounds up to 2. Larger amounts get a better rate, so 501 gold costs
    // less than 500.
    const std::pair<int, std::optional<int>> cases[] = {
        {0, std::nullopt}, {1, 1}, {21, 2}, {500, 25}, {501, 21}, {2001, 67}, {3'000'000, 100'000}};
    for (const auto& [gold, diamonds] : cases) {
        EXPECT_EQ(NotEnoughWin::DiamondsFor(gold), diamonds) << gold;
    }
}

TEST_F(NotEnoughWinTest, TellsTheOpenerWhetherThePurchaseIsPaid) {
    const ItemComponent& items = ItemComponent::Instance();
    Offer(100, 4, 10);
    Answer("NotEnoughWin/btnClose");
    EXPECT_EQ(paid, false);

    // 50 gold are missing, which makes 2.5 and so 3 diamonds; with the 4 extra that is 7 of the
    // 10.
    Offer(100, 4, 10);
    Answer("NotEnoughWin/btnGo");
    EXPECT_EQ(paid, true);
    EXPECT_EQ(items.Gold(), 0);
    EXPECT_EQ(items.Got(), 3);

    // Six diamonds are one too few, so nothing is taken and the opener hears nothing yet.
    Offer(100, 4, 6);
    Answer("NotEnoughWin/btnGo");
    EXPECT_EQ(paid, std::nullopt);
    EXPECT_EQ(items.Gold(), 50);
}

TEST_F(NotEnoughWinTest, RefusesAShortageThatNoBracketCovers) {
    // A price equal to the purse leaves a shortage of 0, for which there is no rate.
    Offer(50, 0, 10);
    driver.TapAt(ScreenPointOf(*FindNodes("NotEnoughWin/btnGo").at(0)));
    Answer("NotEnoughWin/btnClose");
    EXPECT_EQ(paid, false);
    EXPECT_EQ(ItemComponent::Instance().Gold(), 50);
}

}  // namespace
}  // namespace bellhop
