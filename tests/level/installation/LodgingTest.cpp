/*
 * Follows rooms and tables through their cycle of free, taken, dirty and clean, together with the
 * items that guests leave at a drop-off counter. The tests move guests and waiter by taps and
 * compare the status of a place with the parts it shows. Some cut the cleaning short and look for
 * leftover sounds or effects. A parameterised test delivers a dropped item before or after its
 * owner arrives, at a room and at a table, and expects the same pay.
 */
#include <fmt/format.h>

#include <algorithm>

#include "framework/audio/SoundMgr.h"
#include "level/installation/machine/DropOff.h"
#include "tests/level/installation/InstallationTest.h"

namespace bellhop {
namespace {

class LodgingTest : public InstallationTest {
protected:
    static bool Shows(const Lodging& place, std::string_view part) { return place.gameObject->At(part).Active(); }

    // Makes the room dirty first, since a clean one offers no work. The towel is the cleaning
    // item, and the melon in the other hand shows later that nothing else is taken. The extra 0.3
    // seconds put the caller in the middle of the cleaning.
    void StartCleaningRoomA() {
        RoomAt("roomA").OnGuestLeave();
        Hold(kMelon, kTowel);
        Tap("roomA");
        Until([] { return RoomAt("roomA").working; });
        driver.Wait(0.3);
    }

    static bool CleaningSounds() {
        const AudioChannel* channel = SoundMgr::Instance().HasSoundPlay(Sound::Cleaning, SoundType::Audio);
        // No channel and a channel at volume 0 both count as silence.
        return channel && channel->Volume() > 0;
    }
};

TEST_F(LodgingTest, ADirtyRoomNeedsTheCleaningItemAndJoinsARunningChoice) {
    BeginWith({});
    Lodging& room = RoomAt("roomA");
    Tap("roomA");
    EXPECT_EQ(TheWaiter().GetOrderNum(), 0) << "a clean room offers nothing to do";
    room.OnGuestLeave();
    Visit("roomA");
    // The waiter came with empty hands, so the visit must change nothing.
    EXPECT_TRUE(room.IsDirty());

    // While a room is being chosen, the dirty one shows its light but not InRoom. Once cleaned it
    // goes straight to StandBy, because the choice is still running, and falls back to Idle when
    // that ends.
    Entities().ShowRoomCheckIn();
    EXPECT_TRUE(Shows(room, "TipLight"));
    EXPECT_FALSE(Shows(room, "InRoom"));
    Visit("linen");
    Visit("roomA");
    EXPECT_EQ(WaiterHands(), Hands(0, 0));
    EXPECT_EQ(room.roomStatus, RoomStatus::StandBy);
    EXPECT_TRUE(Shows(room, "InRoom"));
    EXPECT_FALSE(Shows(room, "Dirt"));
    Entities().HideRoomCheckIn();
    EXPECT_EQ(room.roomStatus, RoomStatus::Idle);
}

TEST_F(LodgingTest, CleaningThatIsCutShortLeavesNoSoundAndNoEffect) {
    BeginWith({});
    Lodging& room = RoomAt("roomA");
    // Counted before any cleaning, as an effect that stays behind would be an extra child of the
    // room.
    const int parts = room.gameObject->ChildCount();
    StartCleaningRoomA();
    Entities().CleanAllRoom();
    EXPECT_EQ(room.roomStatus, RoomStatus::Idle);
    // The towel was used up when the work began, and cutting the work short does not bring it
    // back.
    EXPECT_EQ(WaiterHands(), Hands(kMelon, 0));
    driver.Wait(2);
    EXPECT_EQ(room.gameObject->ChildCount(), parts);

    StartCleaningRoomA();
    // Makes sure that there is a sound to stop, or the silence after the exit would prove nothing.
    ASSERT_TRUE(CleaningSounds());
    Fight().OnExit();
    driver.Wait(0.5);
    EXPECT_FALSE(CleaningSounds());
    EXPECT_EQ(room.roomStatus, RoomStatus::Idle);
    EXPECT_EQ(room.gameObject->ChildCount(), parts);
}

// The owner reaches the room without the item, which leaves the drop half shown and the door part
// hidden. Delivery completes it under the id of the dish, and it disappears by the time the room
// is dirty.
TEST_F(LodgingTest, ADroppedItemIsCarriedToTheRoomWhereItsOwnerWaits) {
    BeginWith({.type = "DropOff",
               .parts = PutPlaces("<SpriteRenderer/>"),
               .stops = R"(<stop name="thing" kind="DropOff" thing="Thing" staff="7" guests="4"/>)",
               .guest = "\"CheckIn,DropOff,Room,CheckOut,Leave\",0,0,11021,1"});
    Lodging& room = RoomAt("roomA");
    CheckIn("roomA");
    Until([] { return Stop("roomA").GetCurReadyGuest() != nullptr; });
    EXPECT_TRUE(room.HasHalfShowDrop());
    EXPECT_FALSE(Shows(room, "Door"));
    Visit();
    Visit("roomA");
    EXPECT_EQ(WaiterHands(), Hands(0, 0));
    EXPECT_FALSE(room.HasHalfShowDrop());
    EXPECT_EQ(room.GetDropId(), kDish);
    EXPECT_TRUE(Shows(room, "Door"));
    Until([&] { return room.IsDirty(); });
    EXPECT_FALSE(room.HasShowDrop());
}

struct DroppedItemCase {
    const char* lodging;
    /// The guest reaches its room or table before the waiter has carried its dropped item there.
    bool ownerFirst;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of the struct.
void PrintTo(const DroppedItemCase& run, std::ostream* out) {
    *out << run.lodging << (run.ownerFirst ? ", owner first" : ", item first");
}

class DroppedItemTest : public LodgingTest, public testing::WithParamInterface<DroppedItemCase> {
protected:
    static constexpr int kTable = 11022;

    /// A drop-off counter on the way from the desk to room A or to a table.
    void BeginDropOff() {
        // The lodging's name serves both as the stop to visit and as the choice of the order:
        // "table" gives DinnerTable and "roomA" gives Room.
        const bool atTable = std::string_view(GetParam().lodging) == "table";
        Begin({.guests = {fmt::format("\"CheckIn,DropOff,{},CheckOut,Leave\",0,0,{},1",
                                      atTable ? "DinnerTable" : "Room", kDish)},
               .targetNum = 1000,
               .stops = R"(<stop name="thing" kind="DropOff" thing="Thing" staff="7" guests="4"/>
                           <stop name="table" kind="DinnerTable" thing="Table" staff="20" guests="20"/>)",
               .things = fmt::format(R"(<node name="Thing" px="300,0"><HotelInstallationModel thingId="{}"/>{}</node>
                                        <node name="Table" include="Assets/Prefabs/Scenes/Common/Lodging.prefab"
                                              px="300,400"><HotelInstallationModel thingId="{}"/></node>)",
                                     kThing, PutPlaces("<SpriteRenderer/>"), kTable),
               .installations = fmt::format("{},0,,,5,8,6,,0,\"2,1\",\"2,3\",10,,0,0,,DropOff,2\r\n"
                                            "{},0,,,,,6,,0,,,20,,0,0,,Food,1\r\n"
                                            "{},0,,,5,8,6,,0,1,1,10,,0,0,,DinnerTable,1\r\n",
                                            kThing, kDish, kTable)});
    }
};

TEST_P(DroppedItemTest, IsPaidInFullAfterALongWaitAtTheDesk) {
    const auto [lodging, ownerFirst] = GetParam();
    BeginDropOff();
    Guest& guest = AwaitNeed("desk");
    // Lets the guest's patience at the desk drop to Yellow, which must not lower the pay for what
    // comes later.
    Until([&] { return guest.CurWaitType() == WaitType::Yellow; });
    CheckIn(lodging);
    Until([] { return std::ranges::any_of(TheThing<DropOff>().Drops(), &DropOffShow::HasShow); });
    // Read after the check-in, so that the money from the desk stays out of the difference.
    const int before = Level().ResultGolds();
    if (ownerFirst) {
        Until([&] { return Stop(lodging).GetCurReadyGuest() != nullptr; });
    }
    Visit();
    Visit(lodging);
    // Confirms that the run really had the intended order. If the guest was quicker or slower than
    // planned, the case stops here instead of testing the other one.
    ASSERT_EQ(Stop(lodging).GetCurReadyGuest() != nullptr, ownerFirst);
    // Ends at the first change of the gold, so the whole sum of 12 has to arrive at once.
    Until([&] { return Level().ResultGolds() != before; }, 10);
    // The dish and the service of the room or table are worth 6 each; nobody waited for them with a ring.
    EXPECT_EQ(Level().ResultGolds() - before, 6 + 6);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, DroppedItemTest,
                         testing::Values(DroppedItemCase{"roomA", true}, DroppedItemCase{"roomA", false},
                                         DroppedItemCase{"table", true}, DroppedItemCase{"table", false}),
                         [](const testing::TestParamInfo<DroppedItemCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // parts are joined without spaces, as in roomAOwnerFirst.
                             return std::string(info.param.lodging) +
                                    (info.param.ownerFirst ? "OwnerFirst" : "ItemFirst");
                         });

TEST_F(LodgingTest, ATableIsLaidThenServedThenBare) {
    Begin({.guests = {"\"CheckIn,DinnerTable,CheckOut,Leave\",1,0,,"},
           .stops = R"(<stop name="table" kind="DinnerTable" thing="Table" staff="7" guests="4"/>)",
           .things = R"(<node name="Table" include="Assets/Prefabs/Scenes/Common/Lodging.prefab">
                          <HotelInstallationModel thingId="11020"/></node>)",
           .installations = "11020,0,,,5,8,6,,0,1,1,10,,0,0,,DinnerTable,1\r\n"});
    Lodging& table = RoomAt("table");
    // Door stands for the laid table and DoorCard for the food. The pair goes from (true, false)
    // when free to (false, true) when taken and (false, false) when dirty.
    const auto laidAndFood = [&] { return std::pair(Shows(table, "Door"), Shows(table, "DoorCard")); };
    EXPECT_EQ(laidAndFood(), std::pair(true, false));
    CheckIn("table");
    AwaitNeed("table");
    EXPECT_EQ(table.roomStatus, RoomStatus::Wait);
    EXPECT_EQ(laidAndFood(), std::pair(false, true));
    Visit("melon");
    Visit("table");
    EXPECT_EQ(WaiterHands(), Hands(0, 0));
    Until([&] { return table.IsDirty(); });
    EXPECT_EQ(laidAndFood(), std::pair(false, false));
    // Leaving the level must lay the dirty table again, though nobody has cleaned it.
    Fight().OnExit();
    EXPECT_EQ(laidAndFood(), std::pair(true, false));
    EXPECT_FALSE(Shows(table, "Dirt"));
}

}  // namespace
}  // namespace bellhop
