#pragma once

#include <filesystem>

#include "engine/loop/Engine.h"

namespace bellhop {

/// Everything from outside that a run of the game depends on.
struct GameOptions {
    Engine::Options engine;
    /// A file whose entries replace those of the shipped start settings.
    std::filesystem::path settings;
    /// A folder whose files replace those of the shipped data.
    std::filesystem::path data;
    /// False leaves out the boot screen, for tests of single parts.
    bool boot = true;
};

}  // namespace bellhop
