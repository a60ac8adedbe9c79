#include "app/wiring/Wiring.h"

#include "app/GameOptions.h"

namespace bellhop {

void WireGame(const GameOptions& options) {
    WirePlatform(options);
    WireModels();
    WireHub();
    WireShop();
}

}  // namespace bellhop
