#include "app/wiring/Wiring.h"

#include "app/GameOptions.h"

namespace bellhop {

void WireGame(const GameOptions& options) {
    WirePlatform(options);
    WireModels();
    WireHub();
    WireGuide();
    WireShop();
}

}  // namespace bellhop
