#include "app/wiring/Wiring.h"

#include "app/GameOptions.h"

namespace bellhop {

void WireGame([[maybe_unused]] const GameOptions& options) {}

}  // namespace bellhop
