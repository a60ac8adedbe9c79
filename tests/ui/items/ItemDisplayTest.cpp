/*
 * Opens the reward window, the pack tip, the flying item and the currency menu in a bare scene,
 * and checks the texts and node counts that a player would see. Time passes only through the
 * driver, so the waits state how long each effect may last. Most callbacks are registered with the
 * fixture as their owner and count their calls in a local variable. The reward tests close their
 * window before they end or open the next list, since a list opened while one is shown would join
 * it.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/ItemId.h"
#include "shop/packs/GiftPackConf.h"
#include "tests/support/GameTest.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

using testing::ElementsAre;

class ItemDisplayTest : public SceneTest, public Tracked {
protected:
    static std::size_t Count(std::string_view path) { return FindNodes(path).size(); }

    // The half second lets the window finish closing, after which the tests expect its callbacks
    // to have run.
    void CloseRewards() {
        driver.Tap("DisplayItemWin/btnClose");
        driver.Wait(0.5);
    }
};

TEST_F(ItemDisplayTest, RewardsFillOneRowOrTwoWithTheSameViews) {
    struct Case {
        std::size_t items, top, middle, bottom;
    };
    // Up to four items share the middle row. From five on they split, with the larger half at the
    // bottom: 7 gives 3 and 4, 5 gives 2 and 3.
    for (const Case& rows : {Case{7, 3, 0, 4}, Case{4, 0, 4, 0}, Case{5, 2, 0, 3}, Case{6, 3, 0, 3}}) {
        // One id repeated still fills a view for each entry; equal items within a single list are
        // not merged.
        DisplayItemWin::Open(std::vector<int>(rows.items, 1), std::vector<int>(rows.items, 2));
        driver.UntilWindow(WinName::DisplayItem);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_THAT((std::vector{Count("objTop/txtNum"), Count("objMiddle/txtNum"), Count("objBottom/txtNum")}),
                    ElementsAre(rows.top, rows.middle, rows.bottom));
        // The subtree also counts the views that a shorter list leaves hidden, so it stays at
        // seven and shows that none are added or dropped.
        const auto views = FindNodes("DisplayItemWin/Vertical").at(0)->Subtree();
        EXPECT_EQ(std::ranges::count(views, "txtNum", &Node::name), 7);
        CloseRewards();
    }
}

TEST_F(ItemDisplayTest, TimeIsShownInMinutesAndEachCallbackRunsOnce) {
    int calls = 0;
    DisplayItemWin::Open({ItemId::UnlimitedEnergy}, {30}, {this, [&] { ++calls; }});
    // The back action comes on top of the callback given to Open, so one close makes two calls.
    WindowMgr::Instance().GetWindow<DisplayItemWin>(WinName::DisplayItem)->SetBackAction({this, [&] { ++calls; }});
    driver.UntilWindow(WinName::DisplayItem);
    EXPECT_EQ(TextAt("objMiddle/txtNum"), "30分钟");
    CloseRewards();
    EXPECT_EQ(calls, 2);

    // This list brings no callback. A count still at 2 shows that the earlier ones were dropped
    // after they ran.
    DisplayItemWin::Open({1}, {1});
    CloseRewards();
    EXPECT_EQ(calls, 2);
}

TEST_F(ItemDisplayTest, AListOpenedWhileOneIsShownJoinsIt) {
    int calls = 0;
    DisplayItemWin::Open({ItemId::Diamond}, {5}, {this, [&] { ++calls; }});
    driver.UntilWindow(WinName::DisplayItem);
    // The 3 diamonds are added to the 5 already shown, making 8, and gold gets a view of its own.
    // One close then serves both callbacks.
    DisplayItemWin::Open({ItemId::Gold, ItemId::Diamond}, {100, 3}, {this, [&] { ++calls; }});
    const auto texts = FindNodes("objMiddle/txtNum");
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(TextAt("objMiddle/txtNum#0"), "8");
    EXPECT_EQ(TextAt("objMiddle/txtNum#1"), "100");
    CloseRewards();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(WindowMgr::Instance().HasShow(WinName::DisplayItem));
}

TEST_F(ItemDisplayTest, ThePackTipShowsTheLatestRequestForTwoSeconds) {
    const GiftPackConf three{.id = "three", .itemid = {1, 2, 4001}, .num = {1, 2, 30}};
    const GiftPackConf one{.id = "one", .itemid = {1002}, .num = {5}};
    // Hiding straight after showing has to win, even over a tip that would only appear a moment
    // later.
    UIUtils::ShowItemTip(three, {});
    UIUtils::HideItemTip();
    driver.Wait(0.2);
    EXPECT_EQ(Count("GiftItemTip"), 0U);

    UIUtils::ShowItemTip(three, {});
    driver.Wait(1.5);
    // The second request restarts the two seconds: 3 seconds after the first one, the tip is still
    // there.
    UIUtils::ShowItemTip(three, {});
    driver.Wait(1.5);
    EXPECT_EQ(TextAt("GiftItemTip/txtNum#2"), "x30分钟");
    UIUtils::ShowItemTip(one, {});
    EXPECT_EQ(Count("GiftItemTip/txtNum"), 1U);
    driver.Wait(2.1);
    EXPECT_EQ(Count("GiftItemTip"), 0U);
}

TEST_F(ItemDisplayTest, AFlyingItemLandsAndThenCallsBack) {
    bool called = false;
    UIUtils::MoveItemAni(*ItemConfMgr::Instance().GetModel(1), {-300, 0}, {300, 0}, {this, [&] { called = true; }});
    driver.Wait(1.05);
    // The reference is used again after the landing, which works because the icon is only
    // deactivated by then. It is the first child, as nothing else has been put on the tip panel.
    const Node& icon = WindowMgr::Instance().TipPanel().Child(0);
    EXPECT_NEAR(icon.Position().x, 300, 5);
    driver.Wait(0.15);
    // The icon disappears first and the callback follows up to a tenth of a second later.
    EXPECT_FALSE(icon.ActiveInScene());
    EXPECT_FALSE(called);
    driver.Wait(0.1);
    EXPECT_TRUE(called);
}

TEST_F(ItemDisplayTest, TheCurrencyMenuFollowsTheInventory) {
    ItemComponent& items = ItemComponent::Instance();
    // Starts the inventory afresh, so the 70 gold added below is the whole amount shown.
    items.InitData();
    Node& menu = Build(R"(<node name="Menu" include="CurrencyMenu"/>)");
    items.AddItemNum(ItemId::Gold, 70);
    EXPECT_EQ(TextAt("goldCoinsNum"), "70");

    driver.Tap("btnEnergy");
    driver.Wait(0.2);
    EXPECT_EQ(TextAt("AlertTip"), "体力已经满啦");

    // Changes made while the menu is inactive have to be picked up when it is shown again: 70 and
    // 5 make 75. Unlimited energy replaces the energy number, so that node is gone.
    menu.SetActive(false);
    items.AddItemNum(ItemId::Gold, 5);
    items.AddItemNum(ItemId::UnlimitedEnergy, 30);
    menu.SetActive(true);
    EXPECT_EQ(TextAt("goldCoinsNum"), "75");
    EXPECT_EQ(Count("energyNum"), 0U);
}

}  // namespace
}  // namespace bellhop
