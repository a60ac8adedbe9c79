/*
 * Makes the disk fail through the driver and checks the notice that tells the player so: its
 * texts, its place above the game's layers, and that touches pass through it. Drawing order is
 * judged by flattening the node trees of the canvases into one list, and touch order by a hit test
 * at the notice's own position. One test breaks the disk during play, the other before the game
 * starts.
 */
#include <algorithm>
#include <vector>

#include "engine/input/PointerRouter.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "framework/text/StringConfMgr.h"
#include "shop/pay/PayTexts.h"
#include "tests/support/GameTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// The nodes of every layer of UI, in the order in which they are drawn.
std::vector<const Node*> DrawingOrder() {
    std::vector<const Node*> order;
    // A lambda cannot name itself, so it is handed to itself as a parameter. A parent is listed
    // before its children and siblings in their order, which means that a later node covers an
    // earlier one.
    const auto visit = [&order](const auto& self, const Node& node) -> void {
        order.push_back(&node);
        for (int i = 0; i < node.ChildCount(); ++i) {
            self(self, node.Child(i));
        }
    };
    for (const Canvas* canvas : Canvas::All()) {
        visit(visit, canvas->node());
    }
    return order;
}

// A node counts as within itself. The walk ends at the root, whose parent is null, and a null node
// is within nothing.
bool Within(const Node* node, const Node& ancestor) {
    for (; node; node = node->Parent()) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

/// Whether `front` is drawn after everything in `back`, itself and all below it.
bool DrawnAbove(const Node& front, const Node& back) {
    // Looks from `front` to the end of the list for any node of `back`; one found there would be
    // drawn over it. `front` has to belong to one of the canvases.
    const std::vector<const Node*> order = DrawingOrder();
    const auto frontAt = std::ranges::find(order, &front);
    return std::none_of(frontAt, order.end(), [&back](const Node* node) { return Within(node, back); });
}

class SaveNoticeTest : public GameTest {
protected:
    // Both tests break the disk on purpose, so this error is expected.
    SaveNoticeTest() { driver.allowedErrors.emplace_back("the game cannot be saved"); }

    static bool Shown() { return !FindNodes("SaveNotice/notice").empty(); }
};

TEST_F(SaveNoticeTest, ShowsAboveEveryWindowWhileTheGameCannotSaveAndTakesNoTouch) {
    Play("include saves/early\nhub");
    driver.FailDisk(true);
    // Switching the sound gives the game something to save, and that commit fails.
    Play("tap MainWin/btnSet\nuntil SetWin\ntap SetWin/btnSound\nwait 0.5");
    EXPECT_EQ(TextAt("SaveNotice/txtTitle"), "存档失败，进度暂时无法保存");
    EXPECT_EQ(TextAt("SaveNotice/txtRetry"), "游戏会一直自动重试");

    WindowMgr& windows = WindowMgr::Instance();
    // Blocking the clicks brings up the shield, the layer that catches touches, so the notice is
    // compared with it as well.
    windows.SetClickStatus(false);
    Node& notice = *FindNodes("SaveNotice/notice").at(0);
    for (Node* below :
         {&windows.MainPanel(), &windows.PopPanel(), &windows.TipPanel(), &windows.CanvasRect().At("ShieldPanel")}) {
        EXPECT_TRUE(DrawnAbove(notice, *below)) << below->name;
    }
    EXPECT_TRUE(DrawnAbove(*FindNodes("Host").at(0), notice)) << "the host's dialogs lie above the game";

    const std::vector<Node*> hits = PointerRouter::HitTest(ScreenPointOf(notice));
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(std::ranges::none_of(hits, [&](const Node* hit) { return Within(hit, notice); }));
    // The shield being hit first shows that a touch at the notice reaches what lies beneath.
    EXPECT_TRUE(Within(hits.front(), windows.CanvasRect().At("ShieldPanel")));
    // The taps that follow need the shield lifted again.
    windows.SetClickStatus(true);

    // It stays while commits go on failing, in the window and out of it, and goes with the first that works.
    Play("tap SetWin/btnSound\nwait 2\ntap SetWin/btnClose\ngone SetWin");
    EXPECT_TRUE(Shown());
    driver.FailDisk(false);
    // No tap is needed: the game retries by itself, and the notice goes within a tenth of a
    // second.
    driver.Wait(0.1);
    EXPECT_FALSE(Shown());
}

TEST_F(SaveNoticeTest, ADiskThatFailsFromTheStartIsToldOnceTheTextsHaveLoadedAndLeavesThemWhole) {
    // The disk has to fail before the launch, so that even the first commit is hit.
    driver.FailDisk(true);
    driver.Launch();
    driver.Until([] { return Preferences::Failing(); }, "a commit of the boot screen");
    Play("see SaveNotice/notice");
    EXPECT_EQ(TextAt("SaveNotice/txtTitle"), "存档失败，进度暂时无法保存");
    // An unrelated text is checked too, to show that the failing disk did not spoil the string
    // table.
    EXPECT_EQ(StringConfMgr::GetLanguage(Text::PurchaseUnderWay), "上一笔购买还在处理中");
}

}  // namespace
}  // namespace bellhop
