/*
 * Loads the shipped settings with a small override on top and checks what follows from them:
 * whether the logger writes, how faults are reported, which game id applies and when IsShenHe()
 * holds. Each test passes its override as JSON text to LoadWith, which also runs InitData, so the
 * configs are ready for use afterwards.
 */
#include "engine/data/ContentError.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/core/ZLogger.h"
#include "playtest/driver/ScratchFolder.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

class GameStartConfigsTest : public FrameworkTest {
protected:
    void LoadWith(std::string_view json) {
        configs.Load(ShippedDataFolder() / "settings.json", folder.Write("mine.json", json));
        configs.InitData();
    }

    ScratchFolder folder;
    GameStartConfigs& configs = GameStartConfigs::Instance();
};

TEST_F(GameStartConfigsTest, OnlyATestEnvironmentLogsAndAnOverrideReachesIt) {
    LoadWith("{}");
    ZLogger::Log("line {}", 1);
    ZLogger::LogWarning("warning");
    EXPECT_THAT(log.Lines(), testing::IsEmpty());

    LoadWith(R"({"envVersion": "trial"})");
    ZLogger::Log("line {}", 1);
    EXPECT_TRUE(log.Contains("</color>]:line 1"));
    EXPECT_EQ(configs.cipherKey.size(), 16);
}

TEST_F(GameStartConfigsTest, FaultsNameTheFileButNoSecret) {
    // The four texts are a string cut short, a value of the wrong type, an unknown key and a root
    // that is no object. Each error must name the file without repeating the value, since that may
    // be a secret.
    for (const char* json :
         {R"({"appSecret": "hunter2)", R"({"gameId": "hunter2"})", R"({"apSecret": "hunter2"})", "[]"}) {
        EXPECT_THAT([&] { LoadWith(json); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("mine.json"), testing::Not(testing::HasSubstr("hunter2")))))
            << json;
    }
    EXPECT_THROW(configs.Load(folder.Path() / "missing.json"), ContentError);
}

TEST_F(GameStartConfigsTest, OnlyAKnownChannelChangesTheGameId) {
    LoadWith(R"({"gameId": 1, "channelGameIds": {"official": 2}})");
    // Channel names are matched by case, so "Official" finds no entry and the id stays 1.
    configs.ResetGameId("Official");
    EXPECT_EQ(configs.gameId, 1);
    configs.ResetGameId("official");
    EXPECT_EQ(configs.gameId, 2);
}

TEST_F(GameStartConfigsTest, ReviewModeFollowsThePlatformsPaySwitch) {
    // A pay switch is looked up as a row id here. On android, 1 finds "0" and gives true, 2 finds
    // "open" and gives false, and 9 finds no row and gives true. On ios the develop environment
    // gives true even for an open row.
    SetTable("global", {"1,0", "2,open"});
    const std::pair<const char*, bool> cases[] = {
        {R"({"androidPaySwitch": 1, "iosPaySwitch": 2})", true},
        {R"({"androidPaySwitch": 2, "envVersion": "develop"})", false},
        {R"({"androidPaySwitch": 9})", true},
        {R"({"platform": "ios", "iosPaySwitch": 2})", false},
        {R"({"platform": "ios", "iosPaySwitch": 2, "envVersion": "develop"})", true},
    };
    for (const auto& [json, review] : cases) {
        LoadWith(json);
        EXPECT_EQ(configs.IsShenHe(), review) << json;
    }
}

}  // namespace
}  // namespace bellhop
