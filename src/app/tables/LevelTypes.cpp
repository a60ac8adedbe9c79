/*
 * Registers the component types and windows of a level in the two tables that the Game constructor
 * passes in. Components are keyed by a string, which has to match the prefab's spelling, and
 * windows by a WinName value. It runs before the GamePlay prefab is added.
 */
#include "app/tables/Types.h"
#include "engine/prefab/ComponentTypes.h"
#include "level/boosters/LevelDataItemCell.h"
#include "level/boosters/LevelItem.h"
#include "level/guest/GuestPatience.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/SRForLv.h"
#include "level/staff/CharacterTip.h"
#include "level/stand/MoveControl.h"
#include "level/stand/StandPosMap.h"
#include "level/stop/OrderText.h"
#include "level/windows/FailWin.h"
#include "level/windows/FightExitWin.h"
#include "level/windows/FightPauseWin.h"
#include "level/windows/FightResultWin.h"
#include "level/windows/FightWin.h"
#include "level/windows/LevelDataWin.h"
#include "level/windows/LevelTargetWin.h"
#include "level/windows/NotEnoughWin.h"
#include "level/windows/ReLiveWin.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddLevelTypes(ComponentTypes& components, WindowMgr& windows) {
    // Components
    components.Add<CharacterTip>("CharacterTip");
    components.Add<GuestPatience>("GuestPatience");
    components.Add<HotelInstallationModel>("HotelInstallationModel");
    components.Add<MoveControl>("MoveControl");
    components.Add<OrderText>("OrderText");
    components.Add<SRForLv>("SRForLv");
    components.Add<StandPosMap>("StandPosMap");
    // The alphabetical run ends above this line, so look through the whole list before adding a
    // name.
    components.Add<LevelDataItemCell>("LevelDataItemCell");
    components.Add<LevelItem>("LevelItem");

    // Windows
    windows.Register<FailWin>(WinName::Fail);
    // FightExit, FightPause and FightResult are windows of their own beside WinName::Fight, which
    // stands for FightWin; mixing up two values still compiles.
    windows.Register<FightExitWin>(WinName::FightExit);
    windows.Register<FightPauseWin>(WinName::FightPause);
    windows.Register<FightResultWin>(WinName::FightResult);
    windows.Register<FightWin>(WinName::Fight);
    windows.Register<LevelDataWin>(WinName::LevelData);
    windows.Register<LevelTargetWin>(WinName::LevelTarget);
    windows.Register<NotEnoughWin>(WinName::NotEnough);
    windows.Register<ReLiveWin>(WinName::ReLive);
}

}  // namespace bellhop
