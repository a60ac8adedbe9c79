#include "app/tables/Types.h"
#include "engine/prefab/ComponentTypes.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddShopTypes([[maybe_unused]] ComponentTypes& components, [[maybe_unused]] WindowMgr& windows) {
    // Components

    // Windows
}

}  // namespace bellhop
