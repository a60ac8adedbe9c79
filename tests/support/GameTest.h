#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "playtest/driver/GameDriver.h"
#include "playtest/driver/Widgets.h"

namespace bellhop {

/// The fixture for the whole game, which starts at the first step that needs it. An error in the log that the test has
/// neither taken nor allowed fails it.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    /// Plays script steps, one a line; a step that fails ends the test.
    void Play(std::string_view steps);

    /// Starts the game without its boot screen: the first scene and the tables, but no player and no hotel.
    void LaunchBare() { driver.LaunchBare(); }

    /// Builds a prefab that is written in the test, in the main panel unless a parent is given.
    static Node& Build(std::string_view xml, Node* parent = nullptr);

    GameDriver driver;
};

/// The fixture for single widgets and engine parts; it starts bare.
class SceneTest : public GameTest {
protected:
    SceneTest() { LaunchBare(); }
};

}  // namespace bellhop
