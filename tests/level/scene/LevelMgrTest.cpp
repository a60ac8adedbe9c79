/*
 * Checks that a move to another hotel replaces the old one entirely, or leaves it in place when
 * the new one fails to load. The new hotel is chosen with ChangeCurChapterId before LoadLevel, and
 * Wait gives the load time to finish.
 */
#include "engine/scene/Node.h"
#include "level/config/GuestOrderConf.h"
#include "level/scene/LevelMgr.h"
#include "tests/support/HotelTest.h"

namespace bellhop {
namespace {

using LevelMgrTest = HotelTest;

TEST_F(LevelMgrTest, AHotelThatFailsToLoadLeavesTheOldOne) {
    content.Write("assets/Prefabs/Scenes/Level_12/Level_12.prefab", "<node/>");
    driver.allowedErrors.emplace_back("Level_12.prefab");
    Begin({.guests = {"CheckIn,0,250,,"}});
    const Node* oldHotel = LevelMgr::Instance().curLevelObj;

    bool failed = false;
    Level().ChangeCurChapterId(12);
    // The callback writes to a local of this test, so the wait for it comes before that local
    // goes.
    LevelMgr::Instance().LoadLevel({kUnowned, [&] { failed = true; }});
    driver.Wait(0.1);
    EXPECT_TRUE(failed);
    EXPECT_EQ(LevelMgr::Instance().curLevelObj, oldHotel);
}

TEST_F(LevelMgrTest, AChangeOfHotelInMidDriveLeavesNothingOfTheOldOne) {
    // The rows differ in 7 against 9 and 3 against 5, the speeds later read from the waiter and
    // the guest, so a value left over from hotel 11 would show.
    content.Write("chapter.csv", R"(11,11120,,,,"1,1,1,1,1,1","7,6,3,4","1,1",3,,,1001,)"
                                 "\r\n"
                                 R"(12,12120,,,,"1,1,1,1,1,1","9,6,5,4","1,1",3,,,1001,)"
                                 "\r\n");
    content.Write("assets/Prefabs/Scenes/Level_12/Level_12.prefab",
                  R"(<node include="Assets/Prefabs/Scenes/Level_11/Level_11.prefab"/>)");
    Begin({.guests = {R"("Valet,CheckIn,CarPack",0,0,,)"}, .car = "0,,1.5,352,353,go,halt"});
    const Guest* pooled = &AwaitNeed("valet");
    Tap("melon");
    Tap("valet");
    Until([] { return Entities().GetWaiterCar() != nullptr; });

    Fight().OnVictory();
    Entities().ResetAllActor();
    Level().ChangeCurChapterId(12);
    LevelMgr::Instance().LoadLevel();
    driver.Wait(0.1);
    Entities().CreateCharacter();
    driver.Wait(5);
    EXPECT_EQ(LevelMgr::Instance().curLevelObj->name, "Level_12");
    EXPECT_EQ(TheWaiter().gameObject->Position(), (Vec2{3, 0}));
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 0);
    EXPECT_FLOAT_EQ(TheWaiter().GetSpeed(), 9);
    EXPECT_TRUE(FindNodes("zuowei1").empty());

    const GuestOrderConf walker{.id = "walker", .path = {OrderType::CheckIn}};
    Entities().CreateGuest(walker);
    // The pool hands back the same Guest object, so a speed of 5 shows that a reused guest takes
    // the new hotel's value.
    ASSERT_EQ(Entities().Guests().front().get(), pooled);
    EXPECT_FLOAT_EQ(pooled->GetSpeed(), 5);
    // The guests are cleared while walker, a local, still exists.
    Entities().ResetAllActor();
}

}  // namespace
}  // namespace bellhop
