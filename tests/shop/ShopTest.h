#pragma once

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <string_view>

#include "level/inventory/ItemComponent.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/PlatformTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

/// The whole game with the shipped shop, and a host that takes every payment and plays every video to its end.
class ShopTest : public PlatformTest {
protected:
    ShopTest() { Play("host pay ok\nhost playRewardVideo ok"); }

    /// Comes to rest in the hub as a player who is to play that level next.
    void StartAt(int level, std::string_view moreSteps = {}) {
        Play(fmt::format("set chapterprogress_11 {}\nset diamonds 0\n{}\nhub", level, moreSteps));
    }

    /// Leaves the game for that long and comes to rest in the hub again.
    void ComeBackAfterHours(int hours) { Play(fmt::format("close\nclock +{}\nhub", hours * 3600)); }

    /// Taps a button that leads to a reward, and closes the window that shows it.
    void TapForReward(std::string_view button) {
        driver.Tap(button);
        Play("tap DisplayItemWin/btnClose\ngone DisplayItemWin");
    }

    /// Puts `row` in place of the shipped row that has its key, for the next launch.
    void ReplaceRow(std::string_view table, const std::string& row) {
        const std::string file = fmt::format("{}.csv", table);
        std::ifstream shipped(ShippedDataFolder() / file, std::ios::binary);
        std::string text;
        for (std::string line; std::getline(shipped, line);) {
            text += line.starts_with(row.substr(0, row.find(',') + 1)) ? row + "\r\n" : line + "\n";
        }
        files.Write("data/" + file, text);
    }

    static int Diamonds() { return ItemComponent::Instance().Got(); }
    static bool Shows(std::string_view window) { return WindowMgr::Instance().HasShow(window); }
};

}  // namespace bellhop
