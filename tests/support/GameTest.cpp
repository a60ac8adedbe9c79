/*
 * Plays script steps and builds prefabs from text for a test, then ends the game and checks its
 * log when the fixture is destroyed.
 */
#include "tests/support/GameTest.h"

#include <sstream>

#include "engine/prefab/NodeBuilder.h"
#include "playtest/script/Script.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

GameTest::~GameTest() {
    driver.Kill();
    // An exception that left the destructor would end the whole test run, so the failure is
    // reported instead.
    try {
        driver.RequireCleanLog();
    } catch (const PlaytestFailure& failure) {
        ADD_FAILURE() << failure.what();
    }
}

void GameTest::Play(std::string_view steps) {
    std::istringstream lines{std::string(steps)};
    Script(driver).Run(lines, "steps");
}

Node& GameTest::Build(std::string_view xml, Node* parent) {
    return NodeBuilder(Blueprint::Parse(xml, "Test.prefab"))
        .Finish(parent ? *parent : WindowMgr::Instance().MainPanel());
}

}  // namespace bellhop
