#include "ui/window/ShieldHold.h"

#include <utility>

#include "ui/window/WindowMgr.h"

namespace bellhop {

void ShieldHold::Hold() {
    if (!std::exchange(held_, true)) {
        WindowMgr::Instance().SetClickStatus(false);
    }
}

void ShieldHold::Release() {
    // A widget also lets go when the game shuts down, which may be after the windows have gone.
    if (std::exchange(held_, false) && WindowMgr::Exists()) {
        WindowMgr::Instance().SetClickStatus(true);
    }
}

}  // namespace bellhop
