#include "app/tables/Types.h"
#include "engine/prefab/ComponentTypes.h"
#include "hub/feature/FunctionOpenCheck.h"
#include "hub/main/CoinBurst.h"
#include "hub/main/GiftGroupButton.h"
#include "hub/main/MainWin.h"
#include "hub/scene/CameraController.h"
#include "hub/scene/SceneControl.h"
#include "hub/upgrade/DeliveryCountdown.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddHubTypes(ComponentTypes& components, WindowMgr& windows) {
    // Components
    components.Add<CoinBurst>("CoinBurst");
    components.Add<DeliveryCountdown>("DeliveryCountdown");
    components.Add<FunctionOpenCheck>("FunctionOpenCheck");
    components.Add<GiftGroupButton>("GiftGroupButton");
    components.Add<CameraController>("CameraController");
    components.Add<SceneControl>("SceneControl");

    // Windows
    windows.Register<MainWin>(WinName::Main);
}

}  // namespace bellhop
