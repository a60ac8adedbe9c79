/*
 * Checks what installations of different kinds have in common: locks, upgrades, the work clock and
 * the refusal of an incomplete set-up. The tests change the saved progress or upgrade level and
 * then restart the installations, because a saved change is not meant to show before that. Exact
 * waits pin down when the look, the work time and the first making change.
 */
#include "engine/gfx/SpriteLibrary.h"
#include "level/installation/SRForLv.h"
#include "tests/level/installation/InstallationTest.h"

namespace bellhop {
namespace {

TEST_F(InstallationTest, ALockedOneIgnoresTapsUntilTheLevelThatUnlocksIt) {
    BeginWith({.fields = R"(outId="11021" autoMake="true")",
               .parts = R"(<node name="lock"/><node name="unlock"/>)" + PutPlaces(),
               .unlock = kNextLevel});
    Node& thing = *TheThing().gameObject;
    Tap("thing");
    EXPECT_EQ(TheWaiter().GetOrderNum(), 0);
    EXPECT_FALSE(TheThing().working);

    ReachNextLevel();
    BuyUpgrade();
    Restart();
    // The upgrade is saved before this restart, yet the restart that unlocks the thing keeps it at
    // level 1. The second restart, at the end of the test, brings it to 2.
    EXPECT_EQ(TheThing().GetLv(), 1) << "an upgrade bought before the unlock waits for the next level";
    EXPECT_TRUE(thing.At("lock").Active()) << "the look changes behind the effect";
    driver.Wait(1);
    EXPECT_FALSE(thing.At("lock").Active());
    EXPECT_TRUE(thing.At("unlock").Active());
    EXPECT_FALSE(TheThing().working);
    // Automatic making must still be idle one second after the start and be running at 2.2
    // seconds.
    driver.Wait(1.2);
    EXPECT_TRUE(TheThing().working);
    // The three children are lock, unlock and putPlace, so a fourth would be a leftover effect.
    EXPECT_EQ(thing.ChildCount(), 3) << "the effect is back in the pool";

    Restart();
    EXPECT_EQ(TheThing().GetLv(), 2);
}

TEST_F(InstallationTest, AnUpgradeTakesHoldAtTheNextLevelStart) {
    // At level 2 "item_{level}" becomes item_2, while a list with a single sprite keeps it. The
    // food part follows the level of its dish instead: 3 picks the third entry, item_9.
    BeginWith({.parts = R"(<node name="own"><SRForLv sprites="item_{level}"/></node>
                           <node name="short"><SRForLv sprites="item_5"/></node>
                           <node name="food-11021"><SRForLv sprites="item_7,item_8,item_9"/></node>)"});
    const auto shows = [](std::string_view part, std::string_view sprite) {
        return TheThing().gameObject->Require<SRForLv>(part)->sprite == SpriteLibrary::Get().Find(sprite);
    };
    BuyUpgrade();
    DataUtils::SaveData(PlayerPrefsKey::UpgradeItemLevel, kDish, 3);
    EXPECT_EQ(TheThing().GetWorkTime(), 2);
    EXPECT_TRUE(shows("own", "item_1"));

    Restart();
    driver.Wait(0.7);
    EXPECT_EQ(TheThing().GetWorkTime(), 1);
    EXPECT_TRUE(shows("own", "item_2"));
    EXPECT_TRUE(shows("short", "item_5"));
    EXPECT_TRUE(shows("food-11021", "item_9"));
}

TEST_F(InstallationTest, TheClockObeysThePauseTheGuideAndTheBooster) {
    BeginWith({.parts = Clock("MakeProgress")});
    HotelInstallation& thing = TheThing();
    int ends = 0;
    // The second making is started from the end callback of the first, so the clock must already
    // accept new work at that point. The count rises only when the second one ends.
    thing.MakeFood({kUnowned, [&] { thing.MakeFood({kUnowned, [&] { ++ends; }}); }});
    driver.Wait(1);
    EXPECT_NEAR(thing.gameObject->Require<SpriteRenderer>("MakeProgress/progress")->fill.amount, 0.5, 0.02);
    Fight().PauseFight();
    driver.Wait(5);
    Fight().ResumeFight();
    thing.PauseTime();
    driver.Wait(5);
    thing.ResumeTime();

    // Half a second is left of the first making, and the second takes its full two.
    thing.ChangeGuideSpeed(0.5F);
    // The two makings end 0.5 + 2 = 2.5 seconds from here, so 2.4 is just before and 2.6 just
    // after. The guide's speed applies to the first one alone.
    driver.Wait(2.4);
    EXPECT_EQ(ends, 0);
    driver.Wait(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(thing.gameObject->At("MakeProgress").Active());

    // A room takes the second of the cleaning supply, and the booster counts for both.
    Level().makeSpeedRate = 0.5F;
    // Two seconds times 0.5 gives 1; if the guide's 0.5 still counted, it would be 0.5.
    EXPECT_FLOAT_EQ(thing.GetWorkTime(), 1);
    EXPECT_FLOAT_EQ(RoomAt("roomA").GetWorkTime(), 0.25F);
}

TEST_F(InstallationTest, OneThatLacksAPartIsReportedAndLeftOut) {
    // Must be set before the set-up, which is where the error is logged.
    driver.allowedErrors.emplace_back("needs 3 put places");
    BeginWith({.fields = R"(outId="11021" autoMake="true")"});
    EXPECT_TRUE(driver.log().Contains("Thing: needs 3 put places"));
    EXPECT_EQ(Entities().GetInstallByName("Thing"), nullptr);
    Tap("thing");
    EXPECT_EQ(TheWaiter().GetOrderNum(), 0);
}

}  // namespace
}  // namespace bellhop
