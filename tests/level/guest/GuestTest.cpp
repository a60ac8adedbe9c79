/*
 * Follows guests through their visits in a hotel with working stops, rooms and staff. Each test
 * hands its guests to Begin as table rows and then alternates between waiting for a need at a
 * named stop and tapping, since a guest asks only after it has walked there. What a visit earned
 * is read once the hotel is empty. A row with a very late guest keeps a level open, as the level
 * would otherwise end with the last departure.
 */
#include <set>

#include "engine/scene/Node.h"
#include "framework/tables/GlobalConfMgr.h"
#include "level/config/HotelConfigHepler.h"
#include "level/guest/Guest.h"
#include "level/guest/GuestAniShineConf.h"
#include "tests/support/HotelTest.h"

namespace bellhop {
namespace {

using GuestTest = HotelTest;

constexpr const char* kSleeper = R"("CheckIn,Room,CheckOut",0,0,,)";
// The 1 after the stops gives this guest one order while in the room, unlike the sleeper.
constexpr const char* kEater = R"("CheckIn,Room,CheckOut",1,0,,)";
constexpr const char* kNeverComes = "CheckIn,0,250,,";
// A gold target that no guests here can earn, so that such a level ends by failing and not by a
// win.
constexpr int kOutOfReach = 9999;

TEST_F(GuestTest, AWholeVisitIsPaidAndCounted) {
    Begin({.guests = {kEater}});
    CheckIn("roomA");
    EXPECT_EQ(AwaitNeed("roomA").curNeedId, kMelon);
    Tap("melon");
    Tap("roomA");
    EXPECT_EQ(AwaitNeed("desk").GetCurOrderType(), OrderType::CheckOut) << "there is no desk for checking out";
    EXPECT_TRUE(RoomAt("roomA").IsDirty());
    Tap("desk");
    AwaitEmptyHotel();

    EXPECT_TRUE(Level().isVictory);
    // Check-in with the matched key, the melon and the room's own service, and check-out.
    EXPECT_EQ(Level().ResultGolds(), 5 + HotelConfigHepler::Instance().GetHotelMatchKeyGold() + 6 + 6 + 8);
    // One like for each need that was met in good time: check-in, melon and check-out.
    EXPECT_EQ(Level().LikeCount(), 3);
    EXPECT_EQ(Level().MatchkeyCount(), 1);
    EXPECT_EQ(Level().SmileCount(), 1);
}

TEST_F(GuestTest, OneLongWaitCostsGoldAndTheSmile) {
    Begin({.guests = {kSleeper}});
    // Waiting until yellow costs the penalty at check-in and the like for it. Choosing roomB
    // instead of the room asked for also means no gold for a matched key, so the check-in pays 5
    // less the penalty.
    Until([] { return GuestNo(1).CurWaitType() == WaitType::Yellow; });
    CheckIn("roomB");
    AwaitNeed("desk");
    Tap("desk");
    AwaitEmptyHotel();

    EXPECT_EQ(Level().ResultGolds(), 5 - GlobalConfMgr::Instance().GetPatienceGold(2) + 8);
    EXPECT_EQ(Level().LikeCount(), 1);
    EXPECT_EQ(Level().MatchkeyCount() + Level().SmileCount(), 0);
}

TEST_F(GuestTest, PatienceRunsThroughThreeGearsAndCanBeRefilled) {
    Begin({.guests = {kSleeper, kNeverComes}, .conditions = static_cast<int>(FailCondition::LoseGuest)});
    const std::vector<float>& gears = GlobalConfMgr::Instance().GetWaitTimeGear();
    Guest& guest = AwaitNeed("desk");
    // Green lasts kWaitSeconds and yellow gears[0], so half a second later the guest must be at
    // red.
    driver.Wait(kWaitSeconds + gears[0] + 0.5);
    EXPECT_EQ(guest.CurWaitType(), WaitType::Red);

    // Refills the patience to the start of green. The tap then opens the choice of rooms, so that
    // the guest runs out of patience with that choice open.
    Entities().ResumePatience();
    Tap("desk");
    double since = driver.PlayedSeconds();
    for (const auto& [gear, seconds] :
         {std::pair{WaitType::Green, kWaitSeconds}, {WaitType::Yellow, gears[0]}, {WaitType::Red, gears[1]}}) {
        // Red has no gear after it, so its end shows only in the need being given up.
        Until([&, gear = gear] { return guest.CurWaitType() != gear || !guest.HasNeed(); });
        // std::exchange returns the start of this gear and stores the present time as the start of
        // the next one.
        EXPECT_NEAR(driver.PlayedSeconds() - std::exchange(since, driver.PlayedSeconds()), seconds, 0.05);
    }
    EXPECT_EQ(Level().statistics.lostGuestCount, 1);
    EXPECT_EQ(Level().failReason, FailCondition::LoseGuest);
    EXPECT_EQ(RoomAt("roomA").roomStatus, RoomStatus::Idle) << "the choice of rooms is withdrawn";
}

// The target of 0 is met from the start and this is the only guest, so its angry departure is what
// wins the level. The lost order would break a rule of the level, but must not be counted once the
// win is taken.
TEST_F(GuestTest, AngerThatWinsTheLevelDoesNotAlsoCountAgainstIt) {
    Begin({.guests = {"BathHouse,0,0,11008,1"},
           .conditions = static_cast<int>(FailCondition::LoseOrder),
           .targetNum = 0});
    AwaitNeed("bath");
    AwaitEmptyHotel();
    EXPECT_TRUE(Level().isVictory);
    EXPECT_EQ(Level().failNum + Level().statistics.lostOrderCount, 0);
}

TEST_F(GuestTest, RunningOutOfTimeFreesRoomsThatWereNeverReached) {
    Begin({.guests = std::vector<std::string>(2, R"("CheckIn,Room,CheckOut",0,0.5,,)"), .targetNum = kOutOfReach});
    driver.Wait(4);
    CheckIn("roomB");
    AwaitNeed("desk");
    Tap("desk");
    // StandBy shows that roomA is on offer to the second guest, who has not chosen yet. The clock
    // must withdraw that offer and also free roomB, which the first guest had been given.
    ASSERT_EQ(RoomAt("roomA").roomStatus, RoomStatus::StandBy);
    RunOutOfTime();

    EXPECT_EQ(RoomAt("roomA").roomStatus, RoomStatus::Idle);
    EXPECT_EQ(RoomAt("roomB").roomStatus, RoomStatus::Idle);
    EXPECT_EQ(Entities().curCheckInGuest, nullptr);
    EXPECT_FALSE(Stop("desk").HasWaitGuest());
    AwaitEmptyHotel();
}

TEST_F(GuestTest, GuestsSentAwayDuringAPauseStillWalkOut) {
    Begin({.guests = {kSleeper, kNeverComes}});
    AwaitNeed("desk");
    Fight().PauseFight();
    // A guest made during the pause stays at its starting point. It is then sent away before the
    // level resumes, and must still leave instead of waiting for ever.
    Entities().CreateGuest(HotelConfigHepler::Instance().GetHotelGuestOrderConfs(11).front());
    driver.Wait(1);
    EXPECT_EQ(GuestNo(2).gameObject->Position(), (Vec2{-12, 0})) << "it waits for the level to go on";

    Entities().LeaveAllGuest();
    Fight().ResumeFight();
    Until([] { return Entities().Guests().empty(); }, 3);
    EXPECT_EQ(Level().failNum, 0);
}

// The second guest comes 45 seconds after the singer, so the hotel is empty in between and the
// singer's object can be taken from the pool. Comparing addresses proves the reuse; otherwise the
// check of the opacity would say nothing about leftovers.
TEST_F(GuestTest, ASingerWhoHasFinishedLeavesNoMarkOnTheNextGuest) {
    content.Write("hotels/Chapter15_installation.csv", "15820,0,,,,,6,,15101,,,,,0,0,,Food,1\r\n");
    Begin({.guests = {R"(Arena,0,0,"15820,15821","0.5,2")", R"("CheckIn,Room",0,45,,)"}, .targetNum = kOutOfReach});
    const Guest* singer = &AwaitNeed("stage");
    Tap("stage");
    Until([&] { return singer->curAniName == "entry"; });
    EXPECT_EQ(AwaitNeed("stage").curSpinePath, "Assets/Rigs/People/Singer15821.rig");
    AwaitEmptyHotel();
    EXPECT_EQ(Level().statistics.lostOrderCount, 0);

    ASSERT_EQ(&AwaitNeed("desk"), singer) << "the pooled guest is used again";
    EXPECT_EQ(singer->gameObject->At("Spine").opacity, 1);
    RunOutOfTime();
    AwaitEmptyHotel();
}

TEST_F(GuestTest, EveryRegularLookComesOnceBeforeAnyRepeats) {
    Begin({.guests = {kNeverComes}});
    std::set<std::string> regular;
    for (const GuestAniShineConf& look : GuestAniShineConfMgr::Instance().GetAllModel()) {
        if (look.targetorder == OrderType::Other) {
            regular.insert(look.name);
        }
    }
    for (int round = 0; round < 2; ++round) {
        std::set<std::string> drawn;
        for (std::size_t i = 0; i < regular.size(); ++i) {
            drawn.insert(Entities().GetGuestSpinePath(OrderType::Other));
            // Drawing for another stop in between must neither return a regular look nor use one
            // up.
            EXPECT_FALSE(regular.contains(Entities().GetGuestSpinePath(OrderType::BathHouse)));
        }
        // There are as many draws as looks, so one repeat would leave the set too small. The
        // second round shows that the looks are available again.
        EXPECT_EQ(drawn, regular);
    }
}

}  // namespace
}  // namespace bellhop
