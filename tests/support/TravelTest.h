#pragma once

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "playtest/bot/Errands.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/PlatformTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

/// The whole game, past the tutorial, for tests that go between hotels and roads.
class TravelTest : public PlatformTest {
protected:
    static LevelCompontents& Progress() { return LevelCompontents::Instance(); }

    /// Replaces the row with that key in a table, for the next launch. An empty row removes it.
    void ReplaceRow(const std::string& table, std::string_view key, std::string_view row) {
        const std::filesystem::path changed = files.Path() / "data" / table;
        std::ifstream source(exists(changed) ? changed : ShippedDataFolder() / table, std::ios::binary);
        std::string text;
        for (std::string line; std::getline(source, line);) {
            if (!line.starts_with(fmt::format("{},", key))) {
                text += line + "\n";
            } else if (!row.empty()) {
                text += fmt::format("{}\r\n", row);
            }
        }
        files.Write("data/" + table, text);
    }

    /// Makes a hotel that the running game has not loaded yet fail to load.
    void BreakHotel(int hotel) {
        files.Write(fmt::format("scenes/Level_{0}/Level_{0}.prefab", hotel), "<node/>");
        Assets::Get().Mount("Assets/Prefabs/Scenes/", files.Path() / "scenes");
        driver.allowedErrors.emplace_back("needs a SceneControl");
    }

    /// Waits for that window, and checks that the hotel is loaded behind it and that nothing blocks the touches.
    void ExpectAtRest(std::string_view window, int hotel) {
        driver.UntilWindow(window);
        driver.Wait(1);
        EXPECT_EQ(Progress().CurChapter(), hotel);
        EXPECT_EQ(HotelIds::HotelOf(Progress().CurLevel()), hotel);
        EXPECT_EQ(LevelMgr::Instance().curLevelObj->name, fmt::format("Level_{}", hotel));
        EXPECT_EQ(Progress().IsSpurLevel(), window == WinName::SpurLevel);
        EXPECT_EQ(WindowMgr::Instance().ShieldNum(), 0);
        EXPECT_TRUE(ReachablePoint(fmt::format("{}/btnSet", window))) << DescribeScreen();
    }
};

}  // namespace bellhop
