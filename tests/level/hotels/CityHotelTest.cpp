/*
 * Plays hotel 12, whose guests come and go by taxi, and breaks off its levels in mid-work: by
 * running out of time, by quitting and by changing the hotel. After each series a fresh level must
 * start with empty hands and idle machines and be won without losing a guest. Conditions such as
 * TaxiLoads pick the moment of the break, so it falls while a passenger or a machine is really
 * busy.
 */
#include <algorithm>

#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/Character.h"
#include "playtest/bot/Errands.h"
#include "tests/support/ShippedHotelTest.h"

namespace bellhop {
namespace {

class CityHotelTest : public ShippedHotelTest {
protected:
    /// Somebody has stepped off the kerb, and is not seated yet.
    static bool TaxiLoads() {
        constexpr int kFirstSeatStand = 42;
        return std::ranges::any_of(EntityMgr::Instance().Guests(), [](const auto& guest) {
            return guest->IsWalking() && guest->GetTargetIndex() == kFirstSeatStand;
        });
    }

    static bool StreetIsEmpty() { return EntityMgr::Instance().Guests().empty() && FindNodes("zuowei1").empty(); }

    // Carries on from the hub. The count of lost guests is read before going back there, and the
    // street must clear after the win as well.
    void ExpectAFreshStartAndAWin() {
        Play("start-level");
        const Character& waiter = *EntityMgr::Instance().GetCharacter(ActorType::Waiter);
        EXPECT_EQ(waiter.leftHanderId.Value() + waiter.rightHanderId.Value(), 0);
        EXPECT_FALSE(Works("Espresso") || Works("Icing") || Works("Florist"));
        Play("play-level");
        EXPECT_EQ(LevelCompontents::Instance().statistics.lostGuestCount, 0);
        Play("hub");
        driver.Until(StreetIsEmpty, "the last taxi to leave");
    }
};

TEST_F(CityHotelTest, LevelsThatEndInMidWorkLeaveNothingBehind) {
    Play("start-level 12115 9000");
    PlayUntil(TaxiLoads);
    RunOutOfTime();
    driver.Until(StreetIsEmpty, "everybody to be driven off", 40);

    Play("start-level");
    PlayUntil([] { return Works("Florist"); });
    QuitLevel(driver);

    Play("start-level");
    PlayUntil([] { return Works("Icing"); });
    RunOutOfTime();
    ExpectAFreshStartAndAWin();
}

TEST_F(CityHotelTest, ChangingHotelTakesTheTaxisAndTheirPassengersAway) {
    Play("start-level 12112 9000\nplay-level 40");
    Play("tap FightWin/btnPause\ntap FightPauseWin/btnExit\ntap FightExitWin/btnExit\nuntil MainWin");
    bool taxiWasOut = false;
    // The flag is overwritten in each frame while hotel 12 is current, so it ends with the state
    // of that hotel's last frame. This proves that a taxi was out when the change came.
    driver.onFrame = [&] {
        if (LevelCompontents::Instance().CurChapter() == 12) {
            taxiWasOut = !FindNodes("zuowei1").empty();
        }
    };
    SwitchHotel(driver, 11);
    // The callback refers to a local variable of this test, so it must not stay with the driver
    // any longer than needed.
    driver.onFrame = nullptr;
    EXPECT_TRUE(taxiWasOut);
    EXPECT_TRUE(StreetIsEmpty());

    SwitchHotel(driver, 12);
    ExpectAFreshStartAndAWin();
}

}  // namespace
}  // namespace bellhop
