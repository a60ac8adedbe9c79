/*
 * Ends levels of one hotel in the middle of its various jobs and checks that the garden is tidy
 * afterwards. A table of moments drives the main test: each is played up to, then cut off by
 * quitting or by lack of time, and followed by a fresh start. The other test changes hotel while
 * the sampan is out. Both finish with a win that loses no guest and leaves the same tidy garden.
 */
#include <algorithm>

#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/installation/Lodging.h"
#include "level/installation/machine/DropOff.h"
#include "level/installation/machine/Steamer.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/Waiter.h"
#include "playtest/bot/Errands.h"
#include "tests/support/ShippedHotelTest.h"

namespace bellhop {
namespace {

class TeaHouseTest : public ShippedHotelTest {
protected:
    // The cast to a reference throws std::bad_cast when the named installation is of another type,
    // so a wrong name and type pair cannot go unnoticed.
    template <class T>
    static const T& Thing(std::string_view name) {
        return dynamic_cast<const T&>(*EntityMgr::Instance().GetInstallByName(name));
    }

    // The guest must be bound for this stop and already be asking; one still on the way there does
    // not count.
    static bool SomebodyAsksAt(OrderType stop) {
        return std::ranges::any_of(EntityMgr::Instance().Guests(), [stop](const auto& guest) {
            return guest->GetCurOrderType() == stop && guest->HasNeed();
        });
    }

    static bool RackHoldsSomething() {
        return std::ranges::any_of(Thing<DropOff>("Rack").Drops(), &DropOffShow::HasShow);
    }
    static bool SampanIsOut() { return !FindNodes("Sampan").empty(); }
    // The sampan is checked besides the guests, because an empty guest list alone does not show
    // that it has left the scene.
    static bool GardenIsEmpty() { return EntityMgr::Instance().Guests().empty() && !SampanIsOut(); }

    void ExpectATidyGarden() {
        driver.Until(GardenIsEmpty, "everybody to leave", 40);
        EXPECT_FALSE(RackHoldsSomething());
        EXPECT_FALSE(Works("Steamer") || Works("Fans") || Works("Wrapping"));
        EXPECT_EQ(Thing<Steamer>("Steamer").makedFoodNum, 0);
        for (const char* name : {"Table1", "Table2", "Table3", "Table4"}) {
            EXPECT_EQ(Thing<Lodging>(name).roomStatus, RoomStatus::Idle) << name;
            EXPECT_FALSE(Thing<Lodging>(name).HasShowDrop()) << name;
        }
        const Waiter& waiter = *EntityMgr::Instance().waiter;
        EXPECT_EQ(waiter.leftHanderId.Value() + waiter.rightHanderId.Value(), 0);
    }

    // The lost guests are read before the return to the hub, directly after the level that they
    // belong to.
    void ExpectAWinAndATidyGarden() {
        Play("start-level\nplay-level");
        EXPECT_EQ(LevelCompontents::Instance().statistics.lostGuestCount, 0);
        Play("hub");
        ExpectATidyGarden();
    }
};

// Lambdas without captures and plain static functions both convert to the function pointer, so the
// table can mix them. The last column picks the ending: true quits the level, false lets its time
// run out.
TEST_F(TeaHouseTest, LevelsThatEndInMidWorkLeaveNothingBehind) {
    const struct {
        const char* name;
        bool (*hasCome)();
        bool quits;
    } moments[] = {
        {"buns steam", [] { return Works("Steamer"); }, true},
        {"a fan is painted", [] { return Works("Fans"); }, false},
        {"a cage hangs on the rack", RackHoldsSomething, false},
        {"the couple order", [] { return SomebodyAsksAt(OrderType::DoublePepRight); }, true},
        {"a parcel is wrapped", [] { return Works("Wrapping"); }, true},
    };
    Play("start-level 13118 99999");
    for (const auto& moment : moments) {
        // Adds the name of the moment to each failure below, which would otherwise not tell the
        // rounds apart.
        SCOPED_TRACE(moment.name);
        PlayUntil(moment.hasCome);
        moment.quits ? QuitLevel(driver) : RunOutOfTime();
        ExpectATidyGarden();
        Play("clock +3600\nstart-level");
    }
    ExpectAWinAndATidyGarden();
}

TEST_F(TeaHouseTest, ChangingHotelTakesTheSampanAndTheCoupleAway) {
    Play("start-level 13118 99999");
    PlayUntil(SampanIsOut);
    Play("tap FightWin/btnPause\ntap FightPauseWin/btnExit\ntap FightExitWin/btnExit\nuntil MainWin");
    // Somebody or the sampan must still be there, or the empty garden after the change would prove
    // nothing.
    ASSERT_FALSE(GardenIsEmpty());
    SwitchHotel(driver, 12);
    EXPECT_TRUE(GardenIsEmpty());

    SwitchHotel(driver, 13);
    ExpectAWinAndATidyGarden();
}

}  // namespace
}  // namespace bellhop
