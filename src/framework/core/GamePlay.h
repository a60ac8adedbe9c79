#pragma once

#include "engine/core/Signal.h"
#include "framework/core/SingletonMono.h"

namespace bellhop {

/// The entry object. It ticks the timers and the sound, and passes on what the engine reports to whatever `app` has
/// connected to its signals.
class GamePlay : public SingletonMono<GamePlay> {
public:
    /// The start of play has finished; the boot screen sets this, once.
    bool started = false;

    /// These three are raised only once play has started.
    Signal<> onFixedStep;
    Signal<bool> onFocus;
    Signal<bool> onPause;

    Signal<> onBackKey;
    Signal<> onQuit;

protected:
    void OnCreate() override;

private:
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool pause);
};

}  // namespace bellhop
