#pragma once

#include <fmt/format.h>

#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "tests/support/GameTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

/// The fixture for a level's windows: the shipped first hotel, entered and left by touches.
class LevelWindowTest : public GameTest {
protected:
    /// Starts the game at that level, with the further `set` steps, and opens the start pop-up.
    void OpenStartPopup(int level, std::string_view save = {}) {
        Play(fmt::format("include saves/early\nset chapterprogress_11 {}\nset gold 0\n{}\nlogin", level, save));
        ReachStartPopup();
    }

    void ReachStartPopup() { Play("hub\ntap MainWin/btnLevelInfo\nuntil LevelDataWin"); }

    /// Taps the start pop-up's play button and waits for the level to run.
    void StartLevel() {
        driver.Tap(FindNodes("LevelDataWin/btnEasy").empty() ? "LevelDataWin/btnDifficulty" : "LevelDataWin/btnEasy");
        driver.Until([] { return Fight().Running(); }, "the level");
    }

    void Begin(int level, std::string_view save = {}) {
        OpenStartPopup(level, save);
        StartLevel();
    }

    /// Lets the clock run out and waits for the revive window.
    void RunOutOfTime() {
        Level().ChangeFightTime(1 - Level().fightTime.Value());
        driver.UntilWindow(WinName::ReLive);
    }

    static FightLogic& Fight() { return FightLogic::Instance(); }
    static LevelCompontents& Level() { return LevelCompontents::Instance(); }
    static ItemComponent& Items() { return ItemComponent::Instance(); }
};

}  // namespace bellhop
