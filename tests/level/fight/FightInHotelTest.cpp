// The level controller with real guests, staff and installations.

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "framework/tables/GlobalConfMgr.h"
#include "level/config/HotelConfigHepler.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "tests/support/HotelTest.h"

namespace bellhop {
namespace {

/// Every installation of this hotel earns 5 at check-in, 8 at check-out and 6 for a service.
class FightInHotelTest : public HotelTest {
protected:
    // The 0 after the stops means that this guest orders nothing while in the room.
    static constexpr const char* kSleeper = R"("CheckIn,Room,CheckOut",0,0,,)";
    // The 250 is the delay before the guest appears. It is longer than these tests play, so they
    // have the staff to themselves while the level still waits for somebody.
    static constexpr const char* kLatecomer = "CheckIn,0,250,,";

    // Takes the difference of the level's gold around the payment, so that earlier earnings do not
    // disturb the amount.
    static int Earned(const std::function<void()>& payment) {
        const int before = Level().ResultGolds();
        payment();
        return Level().ResultGolds() - before;
    }

    static int DiscoLights() {
        return static_cast<int>(std::ranges::count_if(Scene::Get().Root().Children(), [](const Node* node) {
            return node->name.ends_with("Disco.prefab") && node->Active();
        }));
    }
};

// Calls the payment methods directly and moves the guest between places by setting targetAttach,
// so no walking or serving is needed. Each dish pays 6, and a room or the bath adds its own 6.
TEST_F(FightInHotelTest, AServedNeedPaysItsDishesAndThePlaceLessThePenaltyTimesTheRate) {
    // Need 1101 stands for two dishes, so serving it in roomA pays 6 + 6 and then 6 for the room,
    // 18 in all.
    content.Write("hotels/Chapter11_need.csv", "1101,\"11006,11007\"\r\n");
    Begin({.guests = {kSleeper}});
    Guest& guest = AwaitNeed("desk");
    const int redPenalty = GlobalConfMgr::Instance().GetPatienceGold(static_cast<int>(WaitType::Red));
    const auto serve = [&](int food, std::string_view stop) {
        guest.targetAttach = &Stop(stop);
        return Earned([&] { Fight().CalculateFoodInCome(food, guest); });
    };

    EXPECT_EQ(serve(kMelon, "melon"), 6);
    EXPECT_EQ(serve(1101, "roomA"), 6 + 6 + 6);
    EXPECT_EQ(serve(kMelon, "bath"), 6 + 6);
    EXPECT_EQ(serve(kBath, "bath"), 0);

    guest.ChangeWaitType(WaitType::Red);
    Fight().UesItem(LevelItemType::DoubleGold);
    // The penalty is taken off once and before the doubling. Doubling first would give a larger
    // sum, since only the income would be doubled.
    EXPECT_EQ(serve(kMelon, "roomA"), (6 + 6 - redPenalty) * 2);
    EXPECT_EQ(Earned([&] { Fight().CalculateRoomInCome(RoomAt("roomA"), guest, true); }),
              (5 + HotelConfigHepler::Instance().GetHotelMatchKeyGold() - redPenalty) * 2);
}

// The waiter gets two orders, one to clean roomB and one to fetch a melon. The item cleans both
// rooms, including roomA that nobody tapped, and must withdraw only the cleaning order, so that
// one order is left and the melon still reaches a hand.
TEST_F(FightInHotelTest, CleanAllFreesTheWaiterFromTheRoomsThatHeWasSentTo) {
    Begin({.guests = {kLatecomer}});
    Entities().ChangeAllRoomToClean();
    Tap("roomB");
    Tap("melon");
    Fight().UesItem(LevelItemType::CleanAll);
    EXPECT_EQ(TheWaiter().GetOrderNum(), 1);

    AwaitWaiter();
    EXPECT_NE(TheWaiter().MatchHander(kMelon), Hand::None);
    EXPECT_FALSE(RoomAt("roomA").IsDirty());
    EXPECT_FALSE(RoomAt("roomB").IsDirty());
}

// The uses fall at 0, 0 and 2 seconds. One set is still lit at 4 and none at 5, so a use lasts
// longer than 2 and at most 3 seconds; the lights of the first two alone would be out by 4.
TEST_F(FightInHotelTest, ThePatienceBoosterShowsOneSetOfLightsForAsLongAsItsLastUse) {
    Begin({.guests = {kLatecomer}});
    Fight().UesItem(LevelItemType::Patience);
    Fight().UesItem(LevelItemType::Patience);
    driver.Wait(2);
    Fight().UesItem(LevelItemType::Patience);
    driver.Wait(2);
    EXPECT_EQ(DiscoLights(), 1);

    driver.Wait(1);
    EXPECT_EQ(DiscoLights(), 0);
}

TEST_F(FightInHotelTest, QuittingFromAPauseLeavesNothingBehindAndCostsEnergy) {
    Begin({.guests = {kSleeper, kSleeper, kSleeper}, .targetNum = 999});
    driver.Wait(0.1);
    const float usualSpeed = TheWaiter().GetSpeed();
    // Noted while the level runs, so that the end of the test can tell that none of these sounds
    // outlived it.
    const std::vector<std::string> levelMusic = Audio::Get().Playing();
    ASSERT_FALSE(levelMusic.empty());
    Level().AddUesItem(LevelItemType::MoveSpeed);
    Fight().UesItem(LevelItemType::MoveSpeed);
    EXPECT_GT(TheWaiter().GetSpeed(), usualSpeed);
    CheckIn("roomA");
    Tap("melon");
    Fight().PauseFight();

    // The exit comes while the fight is still paused, yet the guests must be able to walk out and
    // the room must become free.
    Fight().OnExit();
    AwaitEmptyHotel();
    driver.Wait(10);
    EXPECT_TRUE(Entities().Guests().empty());
    EXPECT_EQ(RoomAt("roomA").roomStatus, RoomStatus::Idle);
    EXPECT_EQ(ItemComponent::Instance().Energy(), ItemComponent::Instance().MaxEnergy() - 1);
    // The check-in has already earned gold, but a level that is quit pays none of it into the
    // purse.
    EXPECT_EQ(ItemComponent::Instance().Gold(), 0);
    EXPECT_THAT(Audio::Get().Playing(), testing::Each(testing::Not(testing::AnyOfArray(levelMusic))));

    ASSERT_TRUE(Fight().EnterLevel());
    Fight().OnTargetShowEnd(true);
    // The speed booster was active at the exit, so the same waiter must start the next level
    // without it.
    EXPECT_EQ(TheWaiter().GetSpeed(), usualSpeed);
}

TEST_F(FightInHotelTest, WhenAnotherHotelFailsToLoadThePreviousOneComesBack) {
    content.Write("assets/Prefabs/Scenes/Level_12/Level_12.prefab", "<node/>");
    content.Write("hotels/Chapter12_level.csv", "12101,1,30,0,Gold,1,4,1,,,0,0,\r\n");
    // The failed load logs an error with this name, which the test expects.
    driver.allowedErrors.emplace_back("Level_12.prefab");
    Begin({.guests = {kLatecomer}});
    Fight().OnExit();
    const int level = Level().CurLevel();

    // True means only that the change has begun. The load fails later, and within the half second
    // the hotel, its level number and its installations are those of hotel 11 again.
    ASSERT_TRUE(Level().ChangeHotel(12));
    driver.Wait(0.5);
    EXPECT_EQ(Level().CurChapter(), 11);
    EXPECT_EQ(Level().CurLevel(), level);
    EXPECT_NE(Stop("melon").Installation(), nullptr);
}

}  // namespace
}  // namespace bellhop
