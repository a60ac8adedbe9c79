#pragma once

#include <string_view>

namespace bellhop {

/// The class that an installation's row asks for. Food marks a row that is a dish and has no place in the scene.
enum class HotelInstallationType {
    Room = 1,
    Food,
    Machine,
    PreCheckin,
    Kitchen,
    SideDish,
    BathHouse,
    Arena,
    Valet,
    CarPack,
    Souvenirs,
    Steamer,
    DropOff,
    DinnerTable,
};

std::string_view EnumName(HotelInstallationType value);
bool ParseValue(std::string_view text, HotelInstallationType& value);

}  // namespace bellhop
