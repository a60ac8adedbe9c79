/*
 * Walks the waiter between stands and checks where he stands, which way he faces and which walks
 * report their arrival. Send starts a walk whose callback records the target stand in arrivals,
 * and Finish runs the game until he no longer walks.
 */
#include "engine/scene/Node.h"
#include "level/stand/MoveControl.h"
#include "tests/support/HotelTest.h"

namespace bellhop {
namespace {

class MoveControlTest : public HotelTest {
protected:
    MoveControlTest() { Begin({.guests = {"CheckIn,0,200,,"}}); }

    /// Sends the waiter, who starts on stand 7 at (3, 0), to a stand.
    void Send(int stand, bool stopShort = false) {
        TheWaiter().Move(stand, stopShort, {kUnowned, [this, stand] { arrivals.push_back(stand); }});
    }
    static Vec2 Position() { return TheWaiter().gameObject->Position(); }
    void Finish() {
        Until([] { return !TheWaiter().IsWalking(); });
    }

    std::vector<int> arrivals;
};

TEST_F(MoveControlTest, StopsShortAndLaterWalksTheLastUnit) {
    Send(8, true);
    driver.Frame();
    EXPECT_LT(TheWaiter().gameObject->Scale().x, 0) << "faces the way he walks";
    EXPECT_NEAR(Position().x, 3 + TheWaiter().GetSpeed() * GameDriver::kFrameSeconds, 1e-4);
    Finish();
    // Stand 8 is at (6, 0), so stopping short leaves him one unit before it.
    EXPECT_EQ(Position(), (Vec2{5, 0}));
    EXPECT_GT(TheWaiter().gameObject->Scale().x, 0) << "faces as the stand says";
    EXPECT_EQ(TheWaiter().GetSortOrder(), 200);

    Send(8);
    Finish();
    EXPECT_EQ(Position(), (Vec2{6, 0}));
    // The walk that stopped short reports its arrival too, hence two entries.
    EXPECT_EQ(arrivals, (std::vector{8, 8}));
}

TEST_F(MoveControlTest, ANewTargetTurnsHimBackToTheStandRatherThanThroughTheWall) {
    Send(20);
    Until([] { return Position().y > 2; });
    Send(8);
    // A straight line from (3, 2) to (6, 0) would leave both x = 3 and y = 0 at once, so each
    // frame is checked.
    driver.onFrame = [] { EXPECT_TRUE(Position().x == 3 || Position().y == 0); };
    Finish();
    EXPECT_EQ(arrivals, std::vector{8}) << "the first walk's callback is dropped";
}

}  // namespace
}  // namespace bellhop
