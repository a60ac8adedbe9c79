#pragma once

#include <string_view>

#include "level/inventory/ItemComponent.h"
#include "level/progress/LevelCompontents.h"
#include "playtest/bot/Errands.h"
#include "tests/shop/ShopTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

/// The whole game, for the events that victories feed and whose windows open by themselves.
class EventTest : public ShopTest {
protected:
    static ItemComponent& Items() { return ItemComponent::Instance(); }

    /// Moves the road on as a victory does, without playing the level.
    static void SkipVictories(int levels) {
        for (int i = 0; i < levels; ++i) {
            LevelCompontents::Instance().OnVictory();
        }
    }

    /// Dismisses whatever comes first, until that window has opened.
    void Reach(std::string_view window) {
        driver.EnsurePlaying();
        const auto reached = [&] { return WindowMgr::Instance().HasShow(window); };
        constexpr int kMostTaps = 120;
        for (int taps = 0; taps < kMostTaps && !driver.WaitFor(reached, 0.5); ++taps) {
            DismissSomething(driver);
        }
        driver.UntilWindow(window);
    }
};

}  // namespace bellhop
