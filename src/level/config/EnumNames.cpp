// The names by which tables, prefabs, guides and analytics know the enumerations of this folder.

#include "framework/core/EnumNames.h"

#include "level/config/ActorType.h"
#include "level/config/FailCondition.h"
#include "level/config/HotelInstallationType.h"
#include "level/config/LevelItemType.h"
#include "level/config/OrderType.h"
#include "level/config/TargetTpye.h"
#include "level/config/WaitType.h"

namespace bellhop {
namespace {

// Names follow the enum's values upwards from the first argument. Receptionist is 1, so the second
// name, "Waiter", belongs to 2. A new value needs its name at the same position, or the later ones
// shift.
constexpr EnumNames kActorTypeNames(ActorType::Receptionist, "Receptionist", "Waiter", "Guest", "Taxi", "Chef",
                                    "Monkey", "PrivateCar");
// Runs from -2 to 4, with empty names holding the places of 0 and 3, which are no enumerators.
// Without them "Throw" would land on 0 and "LoseGuest" on 2.
constexpr EnumNames kFailConditionNames(FailCondition::GuestOver, "GuestOver", "TimeOut", "", "Throw", "LoseOrder", "",
                                        "LoseGuest");
// Several of these names, such as "Room" and "Kitchen", also occur among the order types. The
// tables are separate, so a name gets its meaning from the type it is parsed into.
constexpr EnumNames kHotelInstallationTypeNames(HotelInstallationType::Room, "Room", "Food", "Machine", "PreCheckin",
                                                "Kitchen", "SideDish", "BathHouse", "Arena", "Valet", "CarPack",
                                                "Souvenirs", "Steamer", "DropOff", "DinnerTable");
constexpr EnumNames kLevelItemTypeNames(LevelItemType::MoveSpeed, "MoveSpeed", "MakeSpeed", "DoubleGold", "Patience",
                                        "CleanAll");
// The longest list and the easiest to shift by accident: a name left out in the middle would
// misname all the values after it.
constexpr EnumNames kOrderTypeNames(OrderType::Other, "Other", "CheckIn", "CheckOut", "PreOrder", "PreCheckIn",
                                    "PreCheckOut", "PostOrder", "Room", "PostStation", "Clean", "Leave", "Kitchen",
                                    "SideDish", "BathHouse", "Arena", "Valet", "CarPack", "SouvenirsAdd",
                                    "SouvenirsShow", "DoublePepLeft", "DoublePepRight", "SteamerAdd", "SteamerShow",
                                    "DropOff", "DinnerTable");
// "None" is a real entry here, unlike the empty placeholders among the fail conditions.
constexpr EnumNames kTargetTpyeNames(TargetTpye::None, "None", "Gold", "Key", "MatchKey", "Like", "Smile");
constexpr EnumNames kWaitTypeNames(WaitType::Green, "Green", "Yellow", "Red");

}  // namespace

std::string_view EnumName(ActorType value) {
    return kActorTypeNames.NameOf(value);
}
// The type of the second argument selects the overload and so the table: "Waiter" read into an
// ActorType gives ActorType::Waiter. The returned bool is the table's own answer, so check it
// before using the value.
bool ParseValue(std::string_view text, ActorType& value) {
    return kActorTypeNames.Parse(text, value);
}

// Meant for a single reason. A combination of condition bits, such as Throw with LoseOrder making
// 3, falls on an empty name.
std::string_view EnumName(FailCondition value) {
    return kFailConditionNames.NameOf(value);
}
bool ParseValue(std::string_view text, FailCondition& value) {
    return kFailConditionNames.Parse(text, value);
}

std::string_view EnumName(HotelInstallationType value) {
    return kHotelInstallationTypeNames.NameOf(value);
}
bool ParseValue(std::string_view text, HotelInstallationType& value) {
    return kHotelInstallationTypeNames.Parse(text, value);
}

std::string_view EnumName(LevelItemType value) {
    return kLevelItemTypeNames.NameOf(value);
}
bool ParseValue(std::string_view text, LevelItemType& value) {
    return kLevelItemTypeNames.Parse(text, value);
}

std::string_view EnumName(OrderType value) {
    return kOrderTypeNames.NameOf(value);
}
// "Valet" parsed here is a stop on a guest's itinerary; parsed as a HotelInstallationType it is an
// installation.
bool ParseValue(std::string_view text, OrderType& value) {
    return kOrderTypeNames.Parse(text, value);
}

std::string_view EnumName(TargetTpye value) {
    return kTargetTpyeNames.NameOf(value);
}
bool ParseValue(std::string_view text, TargetTpye& value) {
    return kTargetTpyeNames.Parse(text, value);
}

std::string_view EnumName(WaitType value) {
    return kWaitTypeNames.NameOf(value);
}
bool ParseValue(std::string_view text, WaitType& value) {
    return kWaitTypeNames.Parse(text, value);
}

}  // namespace bellhop
