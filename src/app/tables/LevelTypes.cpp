#include "app/tables/Types.h"
#include "engine/prefab/ComponentTypes.h"
#include "level/guest/GuestPatience.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/SRForLv.h"
#include "level/staff/CharacterTip.h"
#include "level/stand/MoveControl.h"
#include "level/stand/StandPosMap.h"
#include "level/stop/OrderText.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddLevelTypes([[maybe_unused]] ComponentTypes& components, [[maybe_unused]] WindowMgr& windows) {
    // Components
    components.Add<CharacterTip>("CharacterTip");
    components.Add<GuestPatience>("GuestPatience");
    components.Add<HotelInstallationModel>("HotelInstallationModel");
    components.Add<MoveControl>("MoveControl");
    components.Add<OrderText>("OrderText");
    components.Add<SRForLv>("SRForLv");
    components.Add<StandPosMap>("StandPosMap");

    // Windows
}

}  // namespace bellhop
