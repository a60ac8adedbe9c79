#pragma once

namespace bellhop {

class Display;
class Engine;

/// Runs frames in real time in the window until the game or the player quits, and then closes the engine.
void RunOnDesktop(Engine& engine, Display& display);

}  // namespace bellhop
