#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/net/Http.h"
#include "engine/prefab/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Fonts.h"
#include "engine/tween/Tweens.h"

namespace bellhop {

/// Owns the engine's services and steps them through frames. It draws nothing itself and reads no clock, so it runs
/// the same with a window or without one, at any speed.
class Engine {
public:
    struct Options {
        /// Holds the folders assets, data and baked.
        std::filesystem::path content = DefaultContent();
        /// Where the save lives; empty keeps it in memory.
        std::filesystem::path profile;
        std::uint64_t seed = 1;
        /// The device's calendar at launch, in seconds since 1970.
        double unixTime = 0;
        Audio::Output audio = Audio::Output::None;
        /// Stands between the save and the disk; see Preferences.
        Preferences::DiskGate disk;
    };

    /// The content folder that belongs to the running program.
    static std::filesystem::path DefaultContent();

    /// Throws StorageError when the profile cannot be used.
    explicit Engine(const Options& options);

    /// Runs the frame that comes `seconds` after the previous one.
    void Frame(double seconds);

    /// Moves the clocks on by `seconds` before the first frame, which no timer, movement or fixed step counts.
    void PassTime(double seconds) { time_.Pass(seconds); }

    /// Tells the game that it has lost the focus and is ending, and lets its uploads finish.
    void Close();

private:
    void HandleDesktopEvents();
    void SetFocus(bool focused);

    // Destroyed from the bottom up: the scene's components may still use any service.
    Time time_;
    Random random_;
    Application application_;
    Preferences preferences_;
    Http http_;
    Audio audio_;
    SpriteLibrary sprites_;
    Fonts fonts_;
    ComponentTypes componentTypes_;
    Assets assets_;
    Input input_;
    PointerRouter pointerRouter_;
    Tweens tweens_;
    Scene scene_;

    float fixedTimeOwed_ = 0;
    bool focused_ = true;
};

}  // namespace bellhop
