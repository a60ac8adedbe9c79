/*
 * Drives the waiter through queued taps and checks the numbers on the stops, his pose, his hands
 * and his speed. Each test queues work with Tap, lets simulated time pass with Until, Wait or
 * AwaitWaiter, and then reads the state back through the fixture's helpers. The fixture's
 * constructor has already begun the level with a single guest row, so a test body starts with the
 * level set up.
 */
#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/tables/GlobalConfMgr.h"
#include "level/staff/Character.h"
#include "tests/support/HotelTest.h"

namespace bellhop {
namespace {

class CharacterTest : public HotelTest {
protected:
    CharacterTest() { Begin({.guests = {"CheckIn,0,200,,"}}); }

    static std::string Badge(std::string_view stop) { return Stop(stop).Badge().Text(); }
    static std::string Pose() { return TheWaiter().gameObject->Require<SpineAniHandle>()->GetCurAniName(); }
    // Both hands come back as one pair, left first, and 0 stands for an empty hand.
    static std::pair<int, int> Hands() { return {TheWaiter().leftHanderId.Value(), TheWaiter().rightHanderId.Value()}; }
};

TEST_F(CharacterTest, WorksThroughTheTapsInOrderAndNumbersThem) {
    Tap("melon");
    EXPECT_EQ(FindNodes("MainPanel/plate").size(), 1U) << "the badge appears in the frame of the tap";
    Tap("linen");
    Tap("melon");
    Tap("melon");
    Tap("linen");
    EXPECT_EQ(Badge("melon"), "1+3+4");
    EXPECT_EQ(Badge("linen"), "2+5");

    Until([] { return Hands().first == kMelon; });
    // The first melon tap is done, so the rest move down by one: linen 1, melon 2 and 3, linen 4.
    EXPECT_EQ(Badge("melon"), "2+3");
    EXPECT_EQ(Badge("linen"), "1+4");
    EXPECT_EQ(Pose(), "runL");

    // Both hands are full at the second melon: one refusal drops both taps on it, and he goes on.
    Until([] { return TheWaiter().behaviorStatus == BehaviorStatus::Make; });
    EXPECT_EQ(Pose(), "failALL");
    EXPECT_TRUE(TheWaiter().gameObject->At("CharacterTip").Active());
    driver.Wait(0.55);
    EXPECT_EQ(Badge("melon"), "");
    EXPECT_EQ(Badge("linen"), "1");

    AwaitWaiter();
    EXPECT_EQ(Hands(), std::pair(kMelon, kTowel));
    EXPECT_EQ(Pose(), "idleALL");
    EXPECT_TRUE(FindNodes("MainPanel/plate").empty());
}

TEST_F(CharacterTest, CleanAllTakesTheDirtyRoomsOutOfTheQueue) {
    Entities().ChangeAllRoomToClean();
    for (const char* stop : {"roomA", "melon", "roomB", "side"}) {
        Tap(stop);
    }
    driver.Frame();
    Fight().UesItem(LevelItemType::CleanAll);

    // The two texts are joined, so the sum is empty only if both badges are.
    EXPECT_EQ(Badge("roomA") + Badge("roomB"), "");
    // With roomA and roomB gone, melon moves from 2 to 1 and side from 4 to 2.
    EXPECT_EQ(Badge("melon") + Badge("side"), "12");
    EXPECT_EQ(TheWaiter().curTargetAttach, &Stop("melon"));
    EXPECT_TRUE(TheWaiter().IsWalking());
}

TEST_F(CharacterTest, ASideDishSpoilsInTheHandButNotDuringAPause) {
    Tap("side");
    AwaitWaiter();
    driver.Wait(kWaitSeconds - 1);
    Fight().PauseFight();
    driver.Wait(5);
    Fight().ResumeFight();
    EXPECT_EQ(Hands().first, kSideDish);
    // The dish has now been held for kWaitSeconds + 0.2 seconds of running time. Had the pause
    // counted, it would have spoiled before the check above.
    driver.Wait(1.2);
    EXPECT_EQ(Hands().first, 0);

    // The clock of a dish that was thrown away must not take what the hand holds next.
    Tap("side");
    AwaitWaiter();
    TheWaiter().ChangeHanderId(0, Hand::Left, true);
    Tap("melon");
    driver.Wait(kWaitSeconds + 1);
    EXPECT_EQ(Hands().first, kMelon);
}

TEST_F(CharacterTest, TheSpeedBoosterShowsOnceAndEndsWithTheLevel) {
    const float plainSpeed = TheWaiter().GetSpeed();
    Level().AddUesItem(LevelItemType::MoveSpeed);
    Fight().UesItem(LevelItemType::MoveSpeed);
    // The second use must not multiply the speed again or add another pair of effects.
    Fight().UesItem(LevelItemType::MoveSpeed);
    Tap("melon");
    Tap("linen");
    Until([] { return Hands().first == kMelon; });
    EXPECT_FLOAT_EQ(TheWaiter().GetSpeed(), plainSpeed * GlobalConfMgr::Instance().GetMoveSpeedRate());
    EXPECT_EQ(TheWaiter().gameObject->GetAllBelow<SpineAniHandle>().size(), 3U) << "his own, the wings and the trail";

    // He holds a melon and still has linen queued here, so the checks on hands and badge have
    // something to clear.
    Fight().OnVictory();
    driver.Frame();
    EXPECT_FLOAT_EQ(TheWaiter().GetSpeed(), plainSpeed);
    EXPECT_EQ(TheWaiter().gameObject->GetAllBelow<SpineAniHandle>().size(), 1U);
    EXPECT_EQ(Hands(), std::pair(0, 0));
    EXPECT_EQ(Badge("linen"), "");
}

}  // namespace
}  // namespace bellhop
