#include <algorithm>

#include "framework/audio/SoundMgr.h"
#include "level/installation/machine/DropOff.h"
#include "tests/level/installation/InstallationTest.h"

namespace bellhop {
namespace {

class LodgingTest : public InstallationTest {
protected:
    static bool Shows(const Lodging& place, std::string_view part) { return place.gameObject->At(part).Active(); }

    void StartCleaningRoomA() {
        RoomAt("roomA").OnGuestLeave();
        Hold(kMelon, kTowel);
        Tap("roomA");
        Until([] { return RoomAt("roomA").working; });
        driver.Wait(0.3);
    }

    static bool CleaningSounds() {
        const AudioChannel* channel = SoundMgr::Instance().HasSoundPlay(Sound::Cleaning, SoundType::Audio);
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
    EXPECT_TRUE(room.IsDirty());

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
    const int parts = room.gameObject->ChildCount();
    StartCleaningRoomA();
    Entities().CleanAllRoom();
    EXPECT_EQ(room.roomStatus, RoomStatus::Idle);
    EXPECT_EQ(WaiterHands(), Hands(kMelon, 0));
    driver.Wait(2);
    EXPECT_EQ(room.gameObject->ChildCount(), parts);

    StartCleaningRoomA();
    ASSERT_TRUE(CleaningSounds());
    Fight().OnExit();
    driver.Wait(0.5);
    EXPECT_FALSE(CleaningSounds());
    EXPECT_EQ(room.roomStatus, RoomStatus::Idle);
    EXPECT_EQ(room.gameObject->ChildCount(), parts);
}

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

/// Whether the guest reaches its room before the waiter has carried its dropped item there.
class DroppedItemTest : public LodgingTest, public testing::WithParamInterface<bool> {};

TEST_P(DroppedItemTest, IsPaidInFullAfterALongWaitAtTheDesk) {
    const bool ownerFirst = GetParam();
    BeginWith({.type = "DropOff",
               .parts = PutPlaces("<SpriteRenderer/>"),
               .stops = R"(<stop name="thing" kind="DropOff" thing="Thing" staff="7" guests="4"/>)",
               .guest = "\"CheckIn,DropOff,Room,CheckOut,Leave\",0,0,11021,1"});
    Guest& guest = AwaitNeed("desk");
    Until([&] { return guest.CurWaitType() == WaitType::Yellow; });
    CheckIn("roomA");
    Until([] { return std::ranges::any_of(TheThing<DropOff>().Drops(), &DropOffShow::HasShow); });
    const int before = Level().ResultGolds();
    if (ownerFirst) {
        Until([] { return Stop("roomA").GetCurReadyGuest() != nullptr; });
    }
    Visit();
    Visit("roomA");
    ASSERT_EQ(Stop("roomA").GetCurReadyGuest() != nullptr, ownerFirst);
    Until([&] { return !guest.gameObject->Active(); }, 10);
    // The dish and the room's service are worth 6 each; nobody waited for them with a ring.
    EXPECT_EQ(Level().ResultGolds() - before, 6 + 6);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, DroppedItemTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "OwnerFirst" : "ItemFirst";
                         });

TEST_F(LodgingTest, ATableIsLaidThenServedThenBare) {
    Begin({.guests = {"\"CheckIn,DinnerTable,CheckOut,Leave\",1,0,,"},
           .stops = R"(<stop name="table" kind="DinnerTable" thing="Table" staff="7" guests="4"/>)",
           .things = R"(<node name="Table" include="Assets/Prefabs/Scenes/Common/Lodging.prefab">
                          <HotelInstallationModel thingId="11020"/></node>)",
           .installations = "11020,0,,,5,8,6,,0,1,1,10,,0,0,,DinnerTable,1\r\n"});
    Lodging& table = RoomAt("table");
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
    Fight().OnExit();
    EXPECT_EQ(laidAndFood(), std::pair(true, false));
    EXPECT_FALSE(Shows(table, "Dirt"));
}

}  // namespace
}  // namespace bellhop
