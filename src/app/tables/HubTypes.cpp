/*
 * Fills two tables for the hub: component types under the names that prefabs use for them, and
 * window types under their WinName. The Game constructor calls it after the UI root exists and
 * before it adds the remaining prefabs, so a component those prefabs name has to be listed by
 * then. Each type needs its header included above as well as its line below.
 */
#include "app/tables/Types.h"
#include "engine/prefab/ComponentTypes.h"
#include "hub/chapter/ChapterChangeWin.h"
#include "hub/chapter/ChapterHotelScript.h"
#include "hub/chapter/ChapterWin.h"
#include "hub/chapter/HotelUnlockWin.h"
#include "hub/feature/FunctionOpenCheck.h"
#include "hub/guide/GuideGroupModel.h"
#include "hub/guide/GuideView.h"
#include "hub/guide/HoleImage.h"
#include "hub/main/CoinBurst.h"
#include "hub/main/GiftGroupButton.h"
#include "hub/main/MainWin.h"
#include "hub/profile/PlayerDataWin.h"
#include "hub/scene/CameraController.h"
#include "hub/scene/SceneControl.h"
#include "hub/settings/GMWin.h"
#include "hub/settings/SetWin.h"
#include "hub/spur/SpurLevelExitWin.h"
#include "hub/spur/SpurLevelFailWin.h"
#include "hub/spur/SpurLevelStartWin.h"
#include "hub/spur/SpurLevelTicketWin.h"
#include "hub/spur/SpurLevelWin.h"
#include "hub/spur/SpurScroll.h"
#include "hub/upgrade/DeliveryCountdown.h"
#include "hub/upgrade/ExpressCell.h"
#include "hub/upgrade/ExpressWin.h"
#include "hub/upgrade/InstallationIcon.h"
#include "hub/upgrade/UpgradeAttribute.h"
#include "hub/upgrade/UpgradeCell.h"
#include "hub/upgrade/UpgradeWin.h"
#include "hub/upgrade/upGradeIconScript.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddHubTypes(ComponentTypes& components, WindowMgr& windows) {
    // Components
    components.Add<CameraController>("CameraController");
    // The compiler checks the type but not the string. A misspelt name still builds, and the type
    // is then registered under a name that no one asks for.
    components.Add<ChapterHotelScript>("ChapterHotelScript");
    components.Add<CoinBurst>("CoinBurst");
    components.Add<DeliveryCountdown>("DeliveryCountdown");
    components.Add<ExpressCell>("ExpressCell");
    components.Add<FunctionOpenCheck>("FunctionOpenCheck");
    components.Add<GiftGroupButton>("GiftGroupButton");
    components.Add<GuideGroupModel>("GuideGroupModel");
    components.Add<GuideView>("GuideView");
    components.Add<HoleImage>("HoleImage");
    components.Add<InstallationIcon>("InstallationIcon");
    components.Add<SceneControl>("SceneControl");
    components.Add<SpurScroll>("SpurScroll");
    components.Add<UpgradeAttribute>("UpgradeAttribute");
    components.Add<UpgradeCell>("UpgradeCell");
    // The lower-case first letter belongs to the name, in the type and the string alike, so it
    // sorts last here.
    components.Add<upGradeIconScript>("upGradeIconScript");

    // Windows
    windows.Register<ChapterChangeWin>(WinName::ChapterChange);
    // A window here is entered under its class name without the ending, so ChapterWin becomes
    // WinName::Chapter.
    windows.Register<ChapterWin>(WinName::Chapter);
    windows.Register<ExpressWin>(WinName::Express);
    windows.Register<GMWin>(WinName::GM);
    windows.Register<HotelUnlockWin>(WinName::HotelUnlock);
    windows.Register<MainWin>(WinName::Main);
    windows.Register<PlayerDataWin>(WinName::PlayerData);
    windows.Register<SetWin>(WinName::Set);
    // The SpurLevel windows are separate entries; the bare WinName::SpurLevel stands for
    // SpurLevelWin, not for the group.
    windows.Register<SpurLevelExitWin>(WinName::SpurLevelExit);
    windows.Register<SpurLevelFailWin>(WinName::SpurLevelFail);
    windows.Register<SpurLevelStartWin>(WinName::SpurLevelStart);
    windows.Register<SpurLevelTicketWin>(WinName::SpurLevelTicket);
    windows.Register<SpurLevelWin>(WinName::SpurLevel);
    windows.Register<UpgradeWin>(WinName::Upgrade);
}

}  // namespace bellhop
