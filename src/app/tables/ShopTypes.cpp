#include "app/tables/Types.h"
#include "engine/prefab/ComponentTypes.h"
#include "shop/ads/AdLoadWin.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddShopTypes([[maybe_unused]] ComponentTypes& components, WindowMgr& windows) {
    // Components

    // Windows
    windows.Register<AdLoadWin>(WinName::AdLoad);
}

}  // namespace bellhop
