/*
 * Checks attractions one at a time in a small test hotel, from the bath and its monkey to the
 * arena, the seats, the shop and the parking barrier. Most tests describe a single installation
 * with made-up parts, drive it by taps or direct calls, and read back its status, shown nodes,
 * animations and the waiter's hands. Rigged parts with very short animations let transitions
 * finish quickly. The parking tests follow a waiter who drives off with a dish in his hand.
 */
#include "engine/audio/Audio.h"
#include "framework/presentation/SpineAniHandle.h"
#include "level/installation/attraction/Arena.h"
#include "level/installation/attraction/BathHouse.h"
#include "level/installation/attraction/Monkey.h"
#include "level/installation/attraction/MultiSouvenirs.h"
#include "level/installation/parking/CarPack.h"
#include "tests/level/installation/InstallationTest.h"

namespace bellhop {
namespace {

class AttractionTest : public InstallationTest {
protected:
    static BathHouse& Bath() { return *Weak(Stop("bath").InstallationAs<BathHouse>()); }

    /// A child with a skeleton whose animations each last 0.2 seconds.
    std::string RiggedPart(std::string_view name, std::string_view animations) {
        // Writes the rig before the scene that refers to it is built. For "Light" the file is
        // assets/Light.rig, and the returned node names the same rig.
        content.Write(fmt::format("assets/{}.rig", name),
                      fmt::format(R"(<Rig><Bone/><Animation name="{}" length="0.2"/></Rig>)", animations));
        return fmt::format(R"(<node name="{0}"><Skeleton rig="Assets/{0}.rig"/><SpineAniHandle/></node>)", name);
    }

    /// The animation on which the part settles.
    std::string SettledAni(std::string_view part) {
        // One second leaves room for up to five animations of 0.2 seconds in a row, so transitions
        // are over before the name is read.
        driver.Wait(1);
        return TheThing().gameObject->Require<SpineAniHandle>(part)->GetCurAniName();
    }
};

// The guest has two needs in a row. The first is met by an item that the waiter brings, the second
// by a scrub, and between them the bath is in Wait until the monkey is at 50.
TEST_F(AttractionTest, TheWaiterBringsItemsToTheBathAndTheReceptionistScrubs) {
    Begin({.guests = {"\"BathHouse,Leave\",0,0,\"11006,11008\",\"1,1\"", kBystander}});
    AwaitNeed("bath");
    Visit("melon");
    Visit("bath");
    EXPECT_EQ(WaiterHands(), Hands(0, 0));

    Until([] { return Bath().status == BathHouseStatus::Wait; });
    Tap("bath");
    // While the bath waits, a tap must give an order to nobody; the sum covers waiter and
    // receptionist together.
    EXPECT_EQ(TheWaiter().GetOrderNum() + Entities().receptionist->GetOrderNum(), 0);
    AwaitNeed("bath");
    EXPECT_EQ(Bath().monkey->curPosIndex, 50);
    Tap("bath");
    // The bath gets to work although the waiter was given no order, so the scrub does not depend
    // on him.
    EXPECT_EQ(TheWaiter().GetOrderNum(), 0);
    Until([] { return Bath().working; });
    Until([] { return Bath().monkey->curPosIndex == 49; });
    EXPECT_EQ(Level().ResultGolds(), 12);
}

TEST_F(AttractionTest, AMonkeyThatIsClimbingAtTheEndWakesNoNeed) {
    Begin({.guests = {"\"BathHouse,Leave\",0,0,11008,1", kBystander}});
    Until([] { return Bath().status == BathHouseStatus::Wait; });
    // Held weakly and tested before use, because the guest may be destroyed while the ten seconds
    // below pass.
    const Weak<Guest> bather = &GuestNo(1);
    Fight().OnExit();
    EXPECT_FALSE(driver.WaitFor([&] { return bather && bather->HasNeed(); }, 10));
    EXPECT_EQ(Bath().status, BathHouseStatus::Idle);
}

TEST_F(AttractionTest, ABathThatHasJustUnlockedHoldsNeedsBackUntilItsMonkeyComes) {
    BeginWith({.type = "BathHouse",
               .stops = R"(<stop name="thing" kind="BathHouse" thing="Thing" staff="7" guests="31"/>)",
               .unlock = kNextLevel,
               .guest = "\"BathHouse,Leave\",0,0,11020,1"});
    Until([] { return Stop("thing").GetCurReadyGuest() != nullptr; });
    // The saved progress must reach 11120, the level that unlocks the bath, before the fight start
    // is announced to it. The guest is already at the stop by then, so only the bath can hold the
    // need back.
    ReachNextLevel();
    TheThing().OnFightStart();
    // For 1.9 seconds no need may appear; after that the bath has up to 8 more to ask for help.
    EXPECT_FALSE(driver.WaitFor([] { return GuestNo(1).HasNeed(); }, 1.9));
    Until([] { return TheThing<BathHouse>().status == BathHouseStatus::NeedHelp; }, 8);
}

TEST_F(AttractionTest, TheCrowdAndTheLightsFollowTheSinger) {
    BeginWith({.type = "Arena",
               .fields = R"(workSoundId="347")",
               .parts = RiggedPart("QunZong", "noone,some,all,noneToSome,someToAll,allToSome,someToNone") +
                        RiggedPart("Light", "close,open,ren-open,ren-close,stand-hong,stand-huang,stand-lan")});
    const auto song = testing::Contains("song_swing");
    Arena& arena = TheThing<Arena>();
    // The calls stand in for a guest's visit: the need brings part of the crowd, the song all of
    // it, and leaving empties the stage. No guest has to be played through for this.
    arena.OnGuestShowNeed(true);
    EXPECT_EQ(SettledAni("QunZong"), "some");
    EXPECT_EQ(SettledAni("Light"), "open");
    arena.OnSing();
    EXPECT_EQ(SettledAni("QunZong"), "all");
    EXPECT_THAT(Audio::Get().Playing(), song);
    // The rig has three animations with this prefix, and any of them will do.
    EXPECT_THAT(SettledAni("Light"), testing::StartsWith("stand-"));
    arena.OnGuestLeave();
    driver.Wait(0.3);
    EXPECT_THAT(Audio::Get().Playing(), testing::Not(song)) << "the song fades out with the show";
    EXPECT_EQ(SettledAni("QunZong"), "noone");
    EXPECT_EQ(SettledAni("Light"), "close");
}

TEST_F(AttractionTest, ASeatedGuestIsServedFromTheHand) {
    BeginWith({.type = "PreCheckin",
               .parts = RiggedPart("Spine", "idle,idle_char"),
               .stops = R"(<stop name="thing" kind="PreCheckIn" thing="Thing" staff="7" guests="4"/>)",
               .guest = "\"PreCheckIn,Leave\",2,0,,"});
    // Nobody is asking yet, so the tap must not send the waiter.
    Tap("thing");
    EXPECT_EQ(TheWaiter().GetOrderNum(), 0);
    AwaitNeed("thing");
    EXPECT_EQ(SettledAni("Spine"), "idle");
    Hold(kTowel, kMelon);
    Visit();
    // The melon leaves the right hand while the towel stays in the left, so serving takes the
    // matching item and not simply the first one.
    EXPECT_EQ(WaiterHands(), Hands(kTowel, 0));
    driver.Wait(0.5);
    EXPECT_EQ(SettledAni("Spine"), "idle_char");
}

// Shown gives one mark per child in order, so "##." means that "1" and "1-b" are visible and "2"
// is not. The sale turns it into "#..", because the last visible piece goes first.
TEST_F(AttractionTest, TheShopIsStockedByTheWaiterAndSellsFromTheEndOfARow) {
    BeginWith({.type = "Souvenirs",
               .fields = R"(needId="11006")",
               .parts = R"(<node name="unlock"><node name="souvenirs">
                             <node name="1-11021"><node name="1"/><node name="1-b"/><node name="2"/></node>
                             <node name="2-11005"><node name="1"/></node></node></node>)",
               .stops = R"(<stop name="thing" kind="SouvenirsAdd" thing="Thing" staff="7"/>
                           <stop name="till" kind="SouvenirsShow" thing="Thing" staff="16" guests="4"/>)",
               .guest = "\"SouvenirsShow,CheckIn,Room,CheckOut,Leave\",0,0,11005,1"});
    Hold(kMelon, kMelon);
    Visit();
    Visit();
    // The first visit used one melon and filled the row, so the second must leave the other in the
    // right hand.
    EXPECT_EQ(WaiterHands(), Hands(0, kMelon)) << "full shelves take nothing";
    EXPECT_EQ(Shown("unlock/souvenirs/1-11021"), "##.");
    EXPECT_FALSE(TheThing<MultiSouvenirs>().HasNeedId(kTowel));

    // The guest is set up to want 11005, yet asks for 11021, the id in the name of the row that
    // was just filled.
    EXPECT_EQ(AwaitNeed("till").curNeedId, kDish) << "the guest settles for what is on display";
    Tap("till");
    Until([] { return TheThing().working; });
    EXPECT_EQ(Shown("unlock/souvenirs/1-11021"), "#..");
    Until([] { return Level().ResultGolds() > 0; });

    BuyUpgrade();
    Restart();
    EXPECT_EQ(Shown("unlock/souvenirs/1-11021"), "...");
    driver.Wait(0.6);
    // These two marks stand for the rows themselves, not for the goods on them.
    EXPECT_EQ(Shown("unlock/souvenirs"), "##");
}

// Closing with no user must leave the count at 0. The calls then give 0, 1, 2, 1 and the barrier
// stays open; a count that fell to -1 would end at 0 here and close it too early. The last close
// brings it down to 0.
TEST_F(AttractionTest, TheBarrierCountsItsUsersAndNeverOwesAny) {
    BeginWith({.type = "CarPack", .parts = RiggedPart("LanGan", "open,open_idle,close,close_idle")});
    CarPack& park = TheThing<CarPack>();
    park.CloseLanGan();
    park.OpenLanGan();
    park.OpenLanGan();
    park.CloseLanGan();
    EXPECT_EQ(SettledAni("LanGan"), "open_idle");
    Visit();
    EXPECT_EQ(SettledAni("LanGan"), "open_idle") << "the waiter came on foot";
    park.CloseLanGan();
    EXPECT_EQ(SettledAni("LanGan"), "close_idle");
}

class ParkingTest : public InstallationTest {
protected:
    // Returns as soon as the waiter's car exists, so the caller goes on while he is driving with
    // the melon in his left hand.
    void SetOffWithADish() {
        Begin({.guests = {"\"Valet,CheckIn,Room,CheckOut,CarPack,Leave\",0,0,,"},
               .targetNum = 1000,
               .car = "1,,1.5,0,0,go,halt"});
        Hold(kMelon, 0);
        AwaitNeed("valet");
        Tap("valet");
        Until([] { return Entities().GetWaiterCar() != nullptr; });
    }

    void AwaitReturn() {
        // Being at index 9 is not enough; he must also have stopped walking.
        Until([] { return TheWaiter().curPosIndex == 9 && !TheWaiter().IsWalking(); });
    }
};

// Parking itself must not cost him the melon. Only the end of the level empties his hands.
TEST_F(ParkingTest, AWaiterWhoHasParkedIsResetWithTheLevel) {
    SetOffWithADish();
    AwaitReturn();
    EXPECT_EQ(WaiterHands(), Hands(kMelon, 0));
    Fight().OnExit();
    driver.Wait(3);
    EXPECT_EQ(WaiterHands(), Hands(0, 0));
}

TEST_F(ParkingTest, AWaiterWhoDrivesIntoTheNextLevelIsResetWhenHeGetsOut) {
    SetOffWithADish();
    // The reset comes while he is still in the car. The hands are checked after his return, when
    // they must be empty without any further reset.
    Entities().ResetCharacter();
    Restart();
    AwaitReturn();
    EXPECT_EQ(WaiterHands(), Hands(0, 0));
}

}  // namespace
}  // namespace bellhop
