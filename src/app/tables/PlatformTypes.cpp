/*
 * Enters one component and one window into the caller's tables, the component keyed by a string
 * and the window by a WinName constant.
 */
#include "app/tables/Types.h"
#include "engine/prefab/ComponentTypes.h"
#include "platform/boot/LoginActiveWin.h"
#include "platform/boot/ProTocolWin.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddPlatformTypes(ComponentTypes& components, WindowMgr& windows) {
    // Components
    components.Add<LoginActiveWin>("LoginActiveWin");

    // Windows
    windows.Register<ProTocolWin>(WinName::Protocol);
}

}  // namespace bellhop
