#pragma once

#include "engine/loop/SystemClocks.h"

namespace bellhop {

class Display;
class Engine;

/// Runs frames in real time in the window until the game or the player quits, and then closes the engine. The engine's
/// clock runs from `launch`, whose calendar it was given.
void RunOnDesktop(Engine& engine, Display& display, const SystemClocks& clocks, const LaunchTime& launch);

}  // namespace bellhop
