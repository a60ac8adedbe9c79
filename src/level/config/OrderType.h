#pragma once

#include <string_view>

namespace bellhop {

/// The kind of a stop in a hotel, and of each entry of a guest's itinerary.
enum class OrderType {
    Other,
    CheckIn,
    CheckOut,
    PreOrder,
    PreCheckIn,
    PreCheckOut,
    PostOrder,
    Room,
    PostStation,
    Clean,
    Leave,
    Kitchen,
    SideDish,
    BathHouse,
    Arena,
    Valet,
    CarPack,
    SouvenirsAdd,
    SouvenirsShow,
    DoublePepLeft,
    DoublePepRight,
    SteamerAdd,
    SteamerShow,
    DropOff,
    DinnerTable,
};

std::string_view EnumName(OrderType value);
bool ParseValue(std::string_view text, OrderType& value);

}  // namespace bellhop
