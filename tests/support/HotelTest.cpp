/*
 * Writes a small hotel's tables and prefabs to a scratch folder, starts the game bare on them and
 * brings one level to the point where it runs. Begin does all of this and has to come first, since
 * the other helpers look up stops and entities that exist only once the level is loaded. After
 * that a test taps stops by name and waits: every wait goes through Until, which hands the driver
 * a condition, a time limit and a numbered label. LevelSetup is the one input by which tests vary
 * the hotel, its guests and its goal.
 */
#include "tests/support/HotelTest.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "framework/save/DataUtils.h"
#include "hub/scene/SceneControl.h"
#include "level/inventory/ItemComponent.h"
#include "level/scene/LevelMgr.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Late enough for likes, smiles, matched keys and revives.
constexpr int kHotelTestLevel = 11119;

// The scene's controller is switched off, so that it opens no hub. Stand 20 lies above the corridor.
constexpr std::string_view kCorridorHotel = R"(<node>
  <SceneControl enabled="false" moveMin="-2200,-1150" moveMax="2200,1250" curCleanId="11005" waiterBornIndex="7"
                taxiBornIndex="14">
    <stop name="desk" kind="CheckIn" thing="Desk" staff="15" guests="3,2,1" tap="-700,0 -400,300"/>
    <stop name="roomA" kind="Room" thing="RoomA" staff="8" guests="8"/>
    <stop name="roomB" kind="Room" thing="RoomB" staff="20" guests="20"/>
    <stop name="linen" kind="Clean" thing="Linen" staff="5"/>
    <stop name="melon" kind="Other" thing="Melon" staff="6"/>
    <stop name="side" kind="SideDish" thing="Side" staff="4"/>
    <stop name="bath" kind="BathHouse" thing="Bath" staff="9" guests="31"/>
    <stop name="stage" kind="Arena" thing="Stage" staff="16" guests="17"/>
    <stop name="valet" kind="Valet" thing="Valet" staff="2" guests="1"/>
    <stop name="park" kind="CarPack" thing="Park" staff="9" guests="10"/>
    <stop name="taxi" kind="PostStation" guests="10,9,8" taxi="12"/>
    <stop name="exit" kind="Leave" guests="0" taxi="13"/>
  </SceneControl>
  <StandPosMap>
    <stand index="0" pos="-1200,0"/>
    <stand index="1" pos="-900,0" links="0"/>
    <stand index="2" pos="-750,0" links="1"/>
    <stand index="3" pos="-600,0" links="2" dir="right"/>
    <stand index="4" pos="-300,0" links="3"/>
    <stand index="5" pos="-100,0" links="4"/>
    <stand index="6" pos="100,0" links="5"/>
    <stand index="7" pos="300,0" links="6" order="100"/>
    <stand index="8" pos="600,0" links="7" order="200" dir="left"/>
    <stand index="9" pos="750,0" links="8"/>
    <stand index="10" pos="900,0" links="9"/>
    <stand index="11" pos="900,-200" links="10"/>
    <stand index="12" pos="900,-300"/>
    <stand index="13" pos="0,-300"/>
    <stand index="14" pos="3000,-300"/>
    <stand index="15" pos="-450,0"/>
    <stand index="16" pos="-450,200" links="15"/>
    <stand index="17" pos="-450,400"/>
    <stand index="20" pos="300,400" links="7"/>
    <stand index="21" pos="750,300" links="31"/>
    <stand index="31" pos="750,200" links="9"/>
    <stand index="46" pos="700,400"/>
    <stand index="47" pos="800,400"/>
    <stand index="49" pos="750,500"/>
    <stand index="50" pos="750,350"/>
    <stand index="78" pos="-900,-50" links="1"/>
    <stand index="79" pos="900,-50" links="10"/>
  </StandPosMap>
  <node name="Desk"><HotelInstallationModel thingId="11001" characterType="Receptionist" needGuestForMove="true"/></node>
  <node name="RoomA" include="Assets/Prefabs/Scenes/Common/Lodging.prefab" px="600,0">
    <HotelInstallationModel thingId="11002"/>
  </node>
  <node name="RoomB" include="Assets/Prefabs/Scenes/Common/Lodging.prefab" px="300,400">
    <HotelInstallationModel thingId="11003"/>
  </node>
  <node name="Linen"><HotelInstallationModel thingId="11005" outId="11005"/></node>
  <node name="Melon"><HotelInstallationModel thingId="11006" outId="11006"/></node>
  <node name="Side"><HotelInstallationModel thingId="11007" outId="11007"/></node>
  <node name="Bath">
    <HotelInstallationModel thingId="11008"/>
    <node name="MakeProgress" include="Assets/Prefabs/Scenes/Common/MakeProgress.prefab"/>
  </node>
  <node name="Stage">
    <HotelInstallationModel thingId="11009" characterType="Receptionist"/>
    <node name="QunZong"><SpineAniHandle/></node>
    <node name="Light"><SpineAniHandle/></node>
  </node>
  <node name="Valet"><HotelInstallationModel thingId="11010"/></node>
  <node name="Park"><HotelInstallationModel thingId="11011"/><node name="LanGan"><SpineAniHandle/></node></node>
</node>)";

// One rig serves two bodies: WriteAssets stores this text under both che1 and che2, and the
// vehicle prefab below names the first.
constexpr std::string_view kVehicleRig = R"(<Rig>
  <Bone name="body"/>
  <Animation name="go,go1,go2,go3,halt,halt1,halt2,halt3,stop1,stop2,stop3"/>
</Rig>)";

constexpr std::string_view kVehicle = R"(<node>
  <SpineAniHandle skeleton="Spine"/>
  <node name="Spine">
    <Skeleton rig="Assets/Arts/Spine/ScenesLevel15/che1/che1_SkeletonData.asset"/>
    <node name="hou"><node name="che2-hou1"><SpriteRenderer/></node></node>
  </node>
  <node name="Mask"><SpriteMask size="300"/></node>
  <node name="zuowei1"/>
  <node name="zuowei2"/>
</node>)";

// Registered in Begin under the result, revive and failure names, so that opening one of them
// needs no prefab and Init has nothing to fill.
class UnseenWindow : public WindowBase {
public:
    UnseenWindow() : WindowBase(WinType::Main) {}
    void Init(std::string_view, Node&) override {}
};

// Rows differ only in the first cell and the last but one: 11002 with "Room" gives
// "11002,0,,,5,8,6,,11101,1,1,10,,0,0,,Room,1" and a line end. An installation that needs other
// values goes in as a whole row through LevelSetup::installations.
std::string InstallationRow(int id, std::string_view type) {
    return fmt::format("{},0,,,5,8,6,,11101,1,1,10,,0,0,,{},1\r\n", id, type);
}

}  // namespace

void HotelTest::WriteTables(const LevelSetup& setup) const {
    std::string customers;
    std::vector<std::size_t> ids;
    for (const std::string& guest : setup.guests) {
        // The size is read before the element is added, so ids count from 0: three guests get 0, 1
        // and 2, in order of arrival.
        ids.push_back(ids.size());
        customers += fmt::format("{},{},{}\r\n", ids.back(), kRoomA, guest);
    }
    std::string levels;
    // The same row is written for 11119 and 11120, so that the level after the one being played
    // exists as well.
    for (const int level : {kHotelTestLevel, kHotelTestLevel + 1}) {
        // The joined ids contain commas and therefore stand in quotes as one cell, "0,1,2" for
        // three guests. Without the quotes each id would move the later cells one column on.
        levels += fmt::format("{},1,300,{},Gold,{},1,1,\"{}\",{},0,0,\r\n", level, setup.conditions, setup.targetNum,
                              fmt::join(ids, ","), kMelon);
    }
    content.Write("hotels/Chapter11_customers.csv", customers);
    content.Write("hotels/Chapter11_level.csv", levels);
    content.Write("hotels/Chapter11_recommend.csv", "");
    content.Write("hotels/Chapter11_installation.csv",
                  InstallationRow(11001, "Machine") + InstallationRow(kRoomA, "Room") +
                      InstallationRow(kRoomB, "Room") + InstallationRow(kTowel, "Machine") +
                      InstallationRow(kMelon, "Machine") + InstallationRow(kSideDish, "SideDish") +
                      InstallationRow(kBath, "BathHouse") + InstallationRow(11009, "Arena") +
                      InstallationRow(11010, "Valet") + InstallationRow(11011, "CarPack") + setup.installations);
    // The file is written even when the setup has no car; it is then empty instead of holding a
    // row with missing cells.
    content.Write("car.csv", setup.car.empty() ? "" : "11,Assets/Vehicle.prefab," + setup.car + "\r\n");
}

void HotelTest::WriteAssets(const LevelSetup& setup) const {
    std::string hotel(kCorridorHotel);
    // The last closing tag is the root's, so the added things become the last children of the
    // hotel. The first "<stop " opens the desk, so the added stops land just before it, still
    // inside SceneControl.
    hotel.insert(hotel.rfind("</node>"), setup.things);
    hotel.insert(hotel.find("<stop "), setup.stops);
    content.Write("assets/Prefabs/Scenes/Level_11/Level_11.prefab", hotel);
    content.Write("assets/Vehicle.prefab", kVehicle);
    for (const int body : {1, 2}) {
        content.Write(fmt::format("assets/Arts/Spine/ScenesLevel15/che{0}/che{0}_SkeletonData.asset", body),
                      kVehicleRig);
    }
}

void HotelTest::Begin(const LevelSetup& setup) {
    WriteTables(setup);
    WriteAssets(setup);
    // The tables and the data folder are settled before LaunchBare, because the game starts on the
    // options it finds then.
    driver.Options().data = content.Path();
    // This hotel has no pictures of its own.
    driver.allowedErrors.emplace_back("there is no sprite");
    LaunchBare();
    // Makes the scratch prefabs reachable under the paths that the tables and prefabs use:
    // "Assets/Vehicle.prefab" in the car row leads to the file "assets/Vehicle.prefab" written
    // above.
    Assets::Get().Mount("Assets/", content.Path() / "assets");
    for (const std::string_view name : {WinName::FightResult, WinName::ReLive, WinName::Fail}) {
        WindowMgr::Instance().Register<UnseenWindow>(name);
    }
    // The progress has to be saved before InitData, so that the models start from it. Its level
    // must be one that WriteTables gave a row.
    DataUtils::SaveData(PlayerPrefsKey::CHAPTERPROGRESS, HotelIds::FirstHotel, kHotelTestLevel);
    Level().InitData();
    ItemComponent::Instance().InitData();

    LevelMgr::Instance().LoadLevel();
    // Characters are created only once installations have registered. One second is allowed here
    // instead of the usual 60, so a hotel that fails to load shows up quickly.
    Until([] { return !Entities().hotelInstallations.empty(); }, 1);
    Entities().CreateCharacter();
    driver.Wait(0.1);
    Fight().OnTargetShowEnd(true);
}

// Searches the loaded scene's stops and returns the first with that name. An unknown name throws
// with the name in the message, so a misspelt stop fails at the call instead of giving a bad
// reference to Tap, RoomAt or AwaitNeed.
AttachControl& HotelTest::Stop(std::string_view name) {
    for (const auto& stop : LevelMgr::Instance().sceneCtl->attachCtls) {
        if (stop->name == name) {
            return *stop;
        }
    }
    throw std::invalid_argument(fmt::format("the hotel has no stop \"{}\"", name));
}

// The label tells which wait failed. Begin uses number 1 itself, so the first wait after it is
// number 2, and a CheckIn there takes numbers 2 and 3.
void HotelTest::Until(const std::function<bool()>& condition, double seconds) {
    driver.Until(condition, fmt::format("wait number {}", ++waits_), seconds);
}

// The ready guest is fetched anew at each poll, and is tested for null before its need because the
// stop may still be empty. The dereference at the end relies on Until returning only when the
// condition held.
Guest& HotelTest::AwaitNeed(std::string_view stop) {
    const AttachControl& attach = Stop(stop);
    Until([&] { return attach.GetCurReadyGuest() && attach.GetCurReadyGuest()->HasNeed(); });
    return *attach.GetCurReadyGuest();
}

void HotelTest::AwaitWaiter() {
    // Both parts must hold in the same poll: having no orders left does not by itself show that
    // the waiter has finished acting.
    Until([] { return TheWaiter().GetOrderNum() == 0 && TheWaiter().behaviorStatus == BehaviorStatus::Idle; });
}

// The condition also holds before the first guest has come, so a test should first wait for an
// arrival if it means to see the guests leave.
void HotelTest::AwaitEmptyHotel() {
    Until([] { return Entities().Guests().empty(); });
}

// Each tap waits for the state it builds on: the desk needs a guest with a need, and the room
// needs the guest that the desk tap made current. The argument is a stop's name such as "roomA",
// not the node's name "RoomA".
void HotelTest::CheckIn(std::string_view room) {
    AwaitNeed("desk");
    Tap("desk");
    Until([] { return Entities().curCheckInGuest != nullptr; });
    Tap(room);
}

void HotelTest::RunOutOfTime() {
    // The change is relative: with 40 seconds left it is 1 - 40 = -39, which leaves 1. The wait of
    // 1.1 seconds covers that second with a little to spare, and accepts either a pause or the end
    // of the fight.
    Level().ChangeFightTime(1 - Level().fightTime.Value());
    Until([] { return Fight().Pause() || !Fight().Fighting(); }, 1.1);
}

}  // namespace bellhop
