#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "framework/save/DataUtils.h"
#include "level/installation/HotelInstallationModel.h"
#include "tests/support/HotelTest.h"

namespace bellhop {

/// The corridor hotel with one more installation, "Thing", that the test describes.
class InstallationTest : public HotelTest {
protected:
    static constexpr int kThing = 11020;
    static constexpr int kDish = 11021;
    /// The level after the one that the fixture plays.
    static constexpr int kNextLevel = 11120;
    /// A guest who keeps the level running without ever being served.
    static constexpr const char* kBystander = "\"CheckIn,Room,CheckOut,Leave\",0,250,,";

    struct Thing {
        std::string type = "Machine";
        /// The model's attributes and the node's children.
        std::string fields;
        std::string parts;
        std::string stops = R"(<stop name="thing" kind="Other" thing="Thing" staff="7"/>)";
        std::string count = "2,3";
        int unlock = 0;
        std::string guest = kBystander;
    };

    /// Thing works for 2 seconds at level 1 and for 1 at level 2; its dish spoils after 20.
    void BeginWith(const Thing& thing) {
        Begin({.guests = {thing.guest},
               .targetNum = 1000,
               .stops = thing.stops,
               .things =
                   fmt::format(R"(<node name="Thing" px="300,0"><HotelInstallationModel thingId="{}" {}/>{}</node>)",
                               kThing, thing.fields, thing.parts),
               .installations = fmt::format("{},0,,,5,8,6,,{},\"2,1\",\"{}\",10,,0,0,,{},2\r\n"
                                            "{},0,,,,,6,,0,,,20,,0,0,,Food,1\r\n",
                                            kThing, thing.unlock, thing.count, thing.type, kDish)});
    }

    static std::string PutPlaces(std::string_view inside = {}) {
        return fmt::format(R"(<node name="putPlace"><node name="1">{0}</node><node name="2">{0}</node>)"
                           R"(<node name="3">{0}</node></node>)",
                           inside);
    }

    static std::string Clock(std::string_view name) {
        return fmt::format(R"(<node name="{}" include="Assets/Prefabs/Scenes/Common/MakeProgress.prefab"/>)", name);
    }

    template <class T = HotelInstallation>
    static T& TheThing() {
        return dynamic_cast<T&>(*Weak(Entities().GetInstallByName("Thing")));
    }

    /// One character for each child of the node: "#" when it is shown and "." when not.
    static std::string Shown(std::string_view path = "putPlace") {
        std::string marks;
        for (const Node* child : TheThing().gameObject->At(path).Children()) {
            marks += child->Active() ? '#' : '.';
        }
        return marks;
    }

    using Hands = std::pair<int, int>;
    static Hands WaiterHands() { return {TheWaiter().leftHanderId.Value(), TheWaiter().rightHanderId.Value()}; }

    static void Hold(int left, int right) {
        TheWaiter().ChangeHanderId(left, Hand::Left, true);
        TheWaiter().ChangeHanderId(right, Hand::Right, true);
    }

    /// Sends the waiter to the stop and waits until he is done there.
    void Visit(std::string_view stop = "thing") {
        Tap(stop);
        AwaitWaiter();
    }

    static void BuyUpgrade() { DataUtils::SaveData(PlayerPrefsKey::UpgradeItemLevel, kThing, 2); }

    static void ReachNextLevel() {
        DataUtils::SaveData(PlayerPrefsKey::CHAPTERPROGRESS, HotelIds::FirstHotel, kNextLevel);
        Level().InitData();
    }

    /// What the installations see of the end of one level and the start of another.
    static void Restart() {
        Entities().ResetInstallation();
        Entities().StartInstallation();
    }
};

}  // namespace bellhop
