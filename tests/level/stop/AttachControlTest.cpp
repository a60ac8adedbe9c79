/*
 * Checks how guests queue at the desk: who stands where, whose wish is shown and who is served
 * first. Stand 3 is the front of the queue and lower numbers lie further back.
 */
#include "level/guest/GuestPatience.h"
#include "level/stop/AttachControl.h"
#include "tests/support/HotelTest.h"

namespace bellhop {
namespace {

using AttachControlTest = HotelTest;

constexpr const char* kHotOnTheHeels = R"("CheckIn,Room,CheckOut",0,0.1,,)";

TEST_F(AttachControlTest, OnlyTheFrontGuestShowsItsWishAndTheQueueMovesUp) {
    Begin({.guests = std::vector<std::string>(4, kHotOnTheHeels)});
    EXPECT_TRUE(Stop("desk").CheckClick({-5, 1}));
    EXPECT_FALSE(Stop("desk").CheckClick({-4, 1})) << "the edge is outside";
    Tap("desk");
    EXPECT_EQ(Entities().receptionist->curTargetAttach, nullptr) << "nobody waits yet";

    driver.Wait(4);
    const auto stands = [] {
        return std::vector{GuestNo(2).curPosIndex, GuestNo(3).curPosIndex, GuestNo(4).curPosIndex};
    };
    EXPECT_EQ(stands(), (std::vector{2, 1, 1})) << "extra guests share the last stand";
    EXPECT_TRUE(GuestNo(1).Patience()->ShowsIcon());
    for (const int id : {2, 3, 4}) {
        // Those behind already have a need; just its icon stays hidden until they reach the front.
        EXPECT_TRUE(GuestNo(id).HasNeed()) << id;
        EXPECT_FALSE(GuestNo(id).Patience()->ShowsIcon()) << id;
    }

    CheckIn("roomA");
    EXPECT_TRUE(GuestNo(2).Patience()->ShowsIcon());
    driver.Wait(1);
    EXPECT_EQ(stands(), (std::vector{3, 2, 1}));
    // The waits since the check-in add up to kWaitSeconds - 1.5, so the yellow ring includes time
    // spent behind the front guest.
    driver.Wait(kWaitSeconds - 2.5);
    EXPECT_EQ(GuestNo(2).CurWaitType(), WaitType::Yellow) << "its ring ran while it stood behind";
}

TEST_F(AttachControlTest, ANearerGuestOvertakesOneWhoIsStillWalking) {
    Begin({.guests = std::vector<std::string>(2, kHotOnTheHeels)});
    // The guest must exist before GuestNo may ask for it, so the lookup by id comes first.
    Until([] { return Entities().GetGuestById(2) && GuestNo(2).IsWalking(); });
    Guest& latecomer = GuestNo(2);
    // The guest leaves the queue before it is moved to stand 4, then joins again from there, ahead
    // of guest 1.
    Stop("desk").RemoveFirstGuest(latecomer);
    latecomer.PlaceOn(4);
    Stop("desk").MoveGuestToThis(latecomer);

    EXPECT_EQ(&AwaitNeed("desk"), &latecomer);
    driver.Wait(2);
    EXPECT_EQ(latecomer.curPosIndex, 3);
    EXPECT_EQ(GuestNo(1).curPosIndex, 2);
    EXPECT_GT(latecomer.GetSortOrder(), GuestNo(1).GetSortOrder());
}

}  // namespace
}  // namespace bellhop
