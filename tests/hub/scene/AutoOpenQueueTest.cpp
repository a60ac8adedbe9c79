/*
 * Checks the series of pop-ups that opens by itself when the main window is shown. The fixture
 * replaces every configured entry by one that counts being asked and, if its index is in `due`,
 * opens a pop-up with the entry's name and answers true. That answer holds the series until the
 * pop-up is closed.
 */
#include <set>
#include <string>
#include <vector>

#include "framework/events/EvtManager.h"
#include "framework/tables/GlobalConfMgr.h"
#include "hub/scene/AutoOpenQueue.h"
#include "level/scene/LevelMgr.h"
#include "tests/support/GameTest.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// The hub at rest, with every entry replaced by one that notes being asked and opens a pop-up when it is due.
class AutoOpenQueueTest : public GameTest {
protected:
    AutoOpenQueueTest() {
        Play("include saves/early\nuntil MainWin\nwait 1");
        order = GlobalConfMgr::Instance().GetTexts(GlobalId::AutoOpenOrder);
        for (std::size_t i = 0; i < order.size(); ++i) {
            AutoOpenEntries::Instance().Add(order[i], [this, i] {
                ++asked;
                if (due.contains(i)) {
                    UIUtils::ShowSurePop(order[i], {});
                }
                return due.contains(i);
            });
        }
        EvtManager::Instance().AddListener(EvtName::AutoPopEnd, {kUnowned, [this] { ++ends; }});
    }

    void ShowMainWin(EnterMainStatus status) {
        WindowMgr::Instance().CloseWin(WinName::Main);
        driver.Wait(1);
        // Set before the window opens, because the way the hub was entered decides whether a
        // series starts, resumes or stays away.
        LevelMgr::Instance().enterMainStatus = status;
        WindowMgr::Instance().OpenWin(WinName::Main);
        driver.Wait(1);
    }

    std::vector<std::string> order;
    std::set<std::size_t> due;
    std::size_t asked = 0;
    int ends = 0;
};

TEST_F(AutoOpenQueueTest, WaitsForEachWindowAndEndsAsTheLastOpens) {
    // Entry 0 is asked and is not due, entry 1 is, so the series stops after two questions.
    due = {1, order.size() - 1};
    ShowMainWin(EnterMainStatus::FromLevel);
    EXPECT_EQ(TextAt("SurePopWin/txtDes"), order[1]);
    EXPECT_EQ(asked, 2U);
    EXPECT_TRUE(LevelMgr::Instance().IsAutoOpening());

    Play("tap SurePopWin/btnSure\nwait 1");
    EXPECT_EQ(TextAt("SurePopWin/txtDes"), order.back());
    // The end is announced while the last pop-up is still open, and closing it must not announce
    // it again.
    EXPECT_EQ(ends, 1);

    Play("tap SurePopWin/btnSure\nwait 1");
    EXPECT_EQ(asked, order.size());
    EXPECT_EQ(ends, 1);
}

TEST_F(AutoOpenQueueTest, AFullScreenWindowResumesASeriesButStartsNone) {
    ShowMainWin(EnterMainStatus::HotelChanged);
    ShowMainWin(EnterMainStatus::FromFullScreenWindow);
    EXPECT_EQ(asked, 0U);

    // Closes the main window in the middle of a series, without counting itself as asked. Nothing
    // after it may be asked until the window returns, when the series resumes at entry 1 and asks
    // all but the first.
    AutoOpenEntries::Instance().Add(order[0], [] {
        WindowMgr::Instance().CloseWin(WinName::Main);
        return false;
    });
    ShowMainWin(EnterMainStatus::FromLevel);
    EXPECT_EQ(asked, 0U);
    ShowMainWin(EnterMainStatus::FromFullScreenWindow);
    EXPECT_EQ(asked, order.size() - 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace bellhop
