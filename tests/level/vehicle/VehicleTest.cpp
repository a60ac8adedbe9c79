/*
 * Plays out the two uses of vehicles: taxis that carry guests away, and a guest's own car that the
 * waiter parks and the owner later collects. The later tests cover what a time-out, a revive or an
 * impatient guest does to the car's owner and to the barrier of the car park. CarryOffThree and
 * TakeTheCar bring the level to the point the tests share.
 */
#include "engine/scene/Node.h"
#include "level/installation/parking/CarPack.h"
#include "level/vehicle/PrivateCar.h"
#include "tests/support/HotelTest.h"

namespace bellhop {
namespace {

class VehicleTest : public HotelTest {
protected:
    static constexpr const char* kDriver = R"("Valet,CheckIn,CarPack",0,0,,)";
    static constexpr const char* kCarRow = "0,,1.5,352,353,go,halt";

    static std::size_t VehiclesOut() { return FindNodes("zuowei1").size(); }

    /// Three guests go straight to the stand, where taxis have two seats.
    void CarryOffThree(const std::string& seatStands) {
        Begin({.guests = {"PostStation,0,0,,", "PostStation,0,0.1,,", "PostStation,0,0.1,,", "CheckIn,0,250,,"},
               .car = "2," + seatStands + ",8,350,351,go,halt"});
        std::size_t most = 0;
        driver.onFrame = [&] { most = std::max(most, VehiclesOut()); };
        driver.Wait(1);
        AwaitEmptyHotel();
        Until([] { return VehiclesOut() == 0; });
        // The callback refers to the local variable most, so it has to be removed before this
        // method returns.
        driver.onFrame = nullptr;
        // Three guests at two seats a taxi need two taxis, and the peak over the frames shows that
        // no third one came.
        EXPECT_EQ(most, 2U);
    }

    /// Has the waiter set off in the first guest's car.
    void TakeTheCar() {
        AwaitNeed("valet");
        EXPECT_TRUE(Entities().GetGuestCar(GuestNo(1))->IsGetOff());
        Tap("valet");
        Until([] { return Entities().GetWaiterCar() != nullptr; });
    }

    static const CarPack& CarPark() { return *Weak(Stop("park").InstallationAs<CarPack>()); }
};

TEST_F(VehicleTest, TaxisWithSeatStandsTakeEverybody) {
    CarryOffThree(R"("11,11")");
}

TEST_F(VehicleTest, TaxisWithoutSeatStandsTakeEverybody) {
    CarryOffThree("");
}

TEST_F(VehicleTest, TheWaiterParksACarAndItsOwnerDrivesItOff) {
    Begin({.guests = {kDriver}, .car = kCarRow});
    const float onFoot = TheWaiter().GetSpeed();
    TakeTheCar();
    EXPECT_FLOAT_EQ(TheWaiter().GetSpeed(), onFoot * 1.5F);
    // The node is kept because the car has to be found again after the waiter has left it.
    const Weak<Node> car = Entities().GetWaiterCar()->gameObject;
    AwaitWaiter();
    EXPECT_FLOAT_EQ(TheWaiter().GetSpeed(), onFoot);
    EXPECT_EQ(car->Position(), (Vec2{9, 0}));

    CheckIn("roomA");
    // The car's node hangs below the guest's once the owner has taken it over.
    Until([&] { return car->IsWithin(*GuestNo(1).gameObject); });
    AwaitEmptyHotel();
    EXPECT_EQ(VehiclesOut(), 0U);
    EXPECT_TRUE(Level().isVictory);
}

TEST_F(VehicleTest, AGuestOnItsWayToTheCarParkAtTimeOutDoesNotCountInTheRevivedLevel) {
    Begin({.guests = {kDriver}, .targetNum = 9999, .car = kCarRow});
    TakeTheCar();
    CheckIn("roomA");
    RunOutOfTime();
    // The case depends on the owner heading for the car park at the moment time runs out.
    ASSERT_EQ(GuestNo(1).GetCurOrderType(), OrderType::CarPack);
    Fight().OnReLive(ReliveType::Ad);
    // The 200 seconds are added to the clock, so that the guests give up before time runs out a
    // second time.
    Level().ChangeFightTime(200);

    // Nobody is served now, so the level goes on until each revived guest has given up.
    Until([] { return Fight().Pause(); }, 200);
    EXPECT_EQ(Level().failReason, FailCondition::GuestOver);
    // The count equals the number of guests the revive adds, so the owner from before the revive
    // is not in it.
    EXPECT_EQ(Level().statistics.lostGuestCount, Level().ReliveCf(FailCondition::TimeOut).ad_add_people);
}

TEST_F(VehicleTest, AnOwnerSentAwayFromTheValetPostLeavesTheBarrierToTheRevivedLevel) {
    Begin({.guests = {kDriver}, .targetNum = 9999, .car = kCarRow});
    AwaitNeed("valet");
    ASSERT_TRUE(CarPark().LanGanOpen());
    RunOutOfTime();
    EXPECT_FALSE(CarPark().LanGanOpen());

    // The revived guests open it as they stop at the post and close it as they give up.
    Fight().OnReLive(ReliveType::Ad);
    Level().ChangeFightTime(200);
    AwaitNeed("valet");
    EXPECT_TRUE(CarPark().LanGanOpen());
    Until([] { return Fight().Pause(); }, 200);
    EXPECT_EQ(Level().failReason, FailCondition::GuestOver);
    EXPECT_FALSE(CarPark().LanGanOpen());
}

TEST_F(VehicleTest, AGuestWhoGivesUpBehindTheValetPostLeavesTheBarrierOpenForTheCarAtIt) {
    Begin({.guests = {kDriver, kDriver}, .car = kCarRow});
    AwaitNeed("valet");
    Until([] { return Entities().GetGuestById(2) && GuestNo(2).HasNeed(); });
    // Guest 2 must be waiting behind guest 1, or its anger would rightly close the barrier.
    ASSERT_NE(Stop("valet").GetCurReadyGuest(), &GuestNo(2));
    GuestNo(2).OnAngry();
    EXPECT_TRUE(CarPark().LanGanOpen());
}

}  // namespace
}  // namespace bellhop
