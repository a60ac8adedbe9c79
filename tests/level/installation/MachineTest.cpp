/*
 * Plays visits to the machines of a hotel and checks what ends up in the waiter's hands and on the
 * machine's places. Each test begins a level around one thing, then acts through calls such as
 * Tap, Visit and Hold and lets time run with Wait or Until. Shown gives the three places as text,
 * '#' for a filled one and '.' for an empty one. The kitchen tests share a setup with two
 * ingredient sources and a chef who asks for one of them.
 */
#include "level/installation/machine/DropOff.h"
#include "level/installation/machine/Kitchen.h"
#include "level/installation/machine/Steamer.h"
#include "level/staff/Chef.h"
#include "tests/level/installation/InstallationTest.h"

namespace bellhop {
namespace {

class MachineTest : public InstallationTest {
protected:
    void BeginWithKitchen(int unlock = 0) {
        content.Write("hotels/Chapter14_installation.csv",
                      "14610,0,,,,,,,0,,,30,,0,0,,Food,1\r\n14611,0,,,,,,,0,,,30,,0,0,,Food,1\r\n");
        BeginWith({.type = "Kitchen",
                   .fields = R"(outId="11021")",
                   .parts = PutPlaces(Clock("MakeProgress")) +
                            R"(<node name="a"><HotelInstallationModel thingId="11007" outId="14610"/></node>
                               <node name="b"><HotelInstallationModel thingId="11007" outId="14611"/></node>)",
                   .stops = R"(<stop name="thing" kind="Kitchen" thing="Thing" staff="7" guests="26"/>
                               <stop name="a" kind="SideDish" thing="Thing/a" staff="6" guests="6"/>
                               <stop name="b" kind="SideDish" thing="Thing/b" staff="5" guests="5"/>)",
                   .unlock = unlock});
    }

    static Chef* TheChef() { return TheThing<Kitchen>().chef.get(); }

    // Hands over whatever the chef asks for at that moment. The null check comes first because a
    // kitchen may have no chef yet, and the need is read only after the wait. Hold replaces both
    // hands, so a dish taken on an earlier visit is gone.
    void BringIngredient() {
        Until([] { return TheChef() && TheChef()->HasNeed(); }, 3);
        Hold(TheChef()->curNeedId, 0);
        Visit();
    }
};

TEST_F(MachineTest, ASecondStepTakesItsInputFromTheLeftHandFirst) {
    BeginWith({.fields = R"(needId="11006,11007" outId="11021,11005" handMake="true")"});
    // The machine turns a melon into a dish and a side dish into a towel. On the second visit the
    // towel on the left is no input, so the melon on the right is used. On the third both hands
    // hold an input, and the left one goes.
    const std::pair<Hands, Hands> visits[] = {
        {{0, 0}, {0, 0}},
        {{kTowel, kMelon}, {kTowel, kDish}},
        {{kSideDish, kMelon}, {kTowel, kMelon}},
    };
    for (const auto& [before, after] : visits) {
        Hold(before.first, before.second);
        const std::int64_t start = driver.PlayedFrames();
        Visit();
        EXPECT_EQ(WaiterHands(), after);
        EXPECT_EQ(driver.SecondsSince(start) >= 2, before != after) << "he works only with an input";
    }
}

TEST_F(MachineTest, ASelfMakingOneStocksUpAndReplacesWhatIsTaken) {
    BeginWith({.fields = R"(outId="11021" autoMake="true")", .parts = PutPlaces()});
    Visit();
    EXPECT_EQ(WaiterHands(), Hands(0, 0)) << "nothing is ready";
    driver.Wait(10);
    EXPECT_EQ(Shown(), "##.");
    EXPECT_FALSE(TheThing().working);

    Hold(kTowel, kTowel);
    Visit();
    EXPECT_EQ(Shown(), "##.");
    Hold(kTowel, 0);
    Visit();
    EXPECT_EQ(WaiterHands(), Hands(kTowel, kDish));
    EXPECT_EQ(Shown(), "#..");
    driver.Wait(2.1);
    EXPECT_EQ(Shown(), "##.");

    // A level that ends during the level-up effect makes nothing afterwards.
    BuyUpgrade();
    Restart();
    Entities().ResetInstallation();
    driver.Wait(5);
    EXPECT_EQ(Shown(), "...");
}

TEST_F(MachineTest, TheWaiterServesAPostOrderByWorkingForIt) {
    BeginWith({.fields = R"(needGuestForMove="true")",
               .stops = R"(<stop name="thing" kind="PostOrder" thing="Thing" staff="7" guests="4"/>)",
               .guest = "\"PostOrder,PostStation,Leave\",0,0,,"});
    AwaitNeed("thing");
    Tap("thing");
    Until([] { return TheThing().working; }, 1);
    EXPECT_EQ(Level().ResultGolds(), 0);
    // Raising the gold count to its total makes the last guest's departure a win. The 6 gold come
    // only once the work is done, as the zero just before shows.
    Level().ChangeTargetNum(TargetTpye::Gold, Level().GetTotalTargetNum());
    AwaitWaiter();
    EXPECT_EQ(Level().ResultGolds(), 6);
    EXPECT_EQ(TheWaiter().curAniName, "win") << "that was the last guest";
}

TEST_F(MachineTest, TheKitchenCooksBatchesAndServesTheOldestPortion) {
    BeginWithKitchen();
    BringIngredient();
    EXPECT_EQ(WaiterHands(), Hands(0, 0));
    driver.Wait(4.2);
    EXPECT_EQ(Shown(), "##.");
    EXPECT_FALSE(TheChef()->HasNeed());
    Visit();
    EXPECT_EQ(WaiterHands(), Hands(kDish, 0));
    EXPECT_EQ(Shown(), ".#.");

    // The counter is full after one portion of the second batch; the other is cooked once there is room.
    BringIngredient();
    // One portion takes the free place and cooking stops. The visit then empties the second place,
    // whose portion is from the first batch, and the new room lets work resume.
    driver.Wait(4.2);
    EXPECT_FALSE(TheThing().working);
    Visit();
    EXPECT_EQ(Shown(), "#..");
    EXPECT_TRUE(TheThing().working);
    driver.Wait(2.2);
    EXPECT_FALSE(TheChef()->HasNeed());

    // The first place was filled before the second, so its portion spoils first, and the free
    // place makes the chef ask again.
    Until([] { return Shown() == ".#."; }, 20);
    EXPECT_TRUE(TheChef()->HasNeed()) << "a portion has spoilt";
}

TEST_F(MachineTest, TheChefFetchesALateIngredientUnlessTheLevelEnds) {
    BeginWithKitchen();
    // No ingredient is brought here, so work starts only because the chef fetched one himself. The
    // second round is cut short while he walks.
    Until([] { return TheThing().working; }, 20);
    Restart();
    Until([] { return TheChef()->IsWalking(); }, 11);
    Fight().OnExit();
    driver.Wait(15);
    EXPECT_FALSE(TheChef()->IsWalking());
    EXPECT_FALSE(TheChef()->HasNeed());
    EXPECT_EQ(Shown(), "...");
}

TEST_F(MachineTest, AKitchenThatHasJustUnlockedWaitsForItsChef) {
    BeginWithKitchen(kNextLevel);
    ReachNextLevel();
    Restart();
    // Both ingredients are in hand, so unchanged hands cannot be put down to a wrong one.
    Hold(14610, 14611);
    Visit();
    EXPECT_EQ(WaiterHands(), Hands(14610, 14611));

    Entities().ResetInstallation();
    driver.Wait(3);
    EXPECT_EQ(TheChef(), nullptr);
    Entities().StartInstallation();
    BringIngredient();
    EXPECT_TRUE(TheThing().working);
}

TEST_F(MachineTest, TheSteamerTakesChargesUpToItsLimit) {
    BeginWith({.type = "Steamer",
               .fields = R"(outId="11021")",
               .parts = PutPlaces() + Clock("addProgress") + Clock("makeProgress"),
               .stops = R"(<stop name="fire" kind="SteamerAdd" thing="Thing" staff="16"/>
                           <stop name="thing" kind="SteamerShow" thing="Thing" staff="7"/>)"});
    for (int charge = 0; charge < 3; ++charge) {
        Tap("fire");
        Until([] {
            const Receptionist& receptionist = *Entities().receptionist;
            return receptionist.GetOrderNum() == 0 && receptionist.behaviorStatus == BehaviorStatus::Idle;
        });
    }
    driver.Wait(10);
    EXPECT_EQ(Shown(), "##.");
    Visit();
    EXPECT_EQ(WaiterHands(), Hands(kDish, 0));

    // Portions and charges count together: one portion is left after the visit, so one more charge
    // fits and the next is refused.
    EXPECT_TRUE(TheThing<Steamer>().AddFire({}));
    driver.Wait(1);
    EXPECT_FALSE(TheThing<Steamer>().AddFire({})) << "one portion and one charge";
    Restart();
    driver.Wait(5);
    EXPECT_EQ(Shown(), "...");
}

TEST_F(MachineTest, TheShelfIsEmptiedInTurn) {
    BeginWith({.type = "DropOff", .parts = PutPlaces("<SpriteRenderer/>")});
    DropOff& shelf = TheThing<DropOff>();
    shelf.GetFirstNotShowDrop()->Show(kTowel, false);
    shelf.GetFirstNotShowDrop()->Show(kMelon, false);
    EXPECT_EQ(shelf.GetFirstNotShowDrop(), nullptr);
    Visit();
    // The dish goes into the first place, freed by the visit, yet the next visit takes the melon
    // from the second: the shelf carries on from where it last took.
    shelf.GetFirstNotShowDrop()->Show(kDish, false);
    Visit();
    EXPECT_EQ(WaiterHands(), Hands(kTowel, kMelon));
    EXPECT_EQ(Shown(), "#..");
}

}  // namespace
}  // namespace bellhop
