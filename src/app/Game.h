#pragma once

#include "app/GameOptions.h"
#include "engine/loop/Engine.h"

namespace bellhop {

/// One run of the game, from its first scene on. Only one can exist at a time.
class Game {
public:
    /// Throws when the profile, the settings or the first scene cannot be used.
    explicit Game(const GameOptions& options);

    Engine& engine() { return engine_; }

private:
    /// Ends the scene and the singletons while the engine is still there, also when the constructor throws.
    struct Teardown {
        ~Teardown();
    };

    Engine engine_;
    Teardown teardown_;
};

}  // namespace bellhop
