#pragma once

#include "engine/gfx/Painter.h"
#include "engine/platform/Display.h"
#include "engine/world/SceneRenderer.h"
#include "playtest/driver/GameDriver.h"

namespace bellhop {

/// Draws the scene as the game's window would, into memory or into a real window.
class Screen {
public:
    explicit Screen(const ScreenOptions& options);

    void Present();
    Bitmap Capture();

    /// Makes a touch with the desktop's mouse, and answers the event that the window then reports. Any other event
    /// comes back as it is.
    InputEvent ThroughDesktop(const InputEvent& event);

    /// What was drawn last.
    const Painter& painter() const { return painter_; }

private:
    ScreenOptions options_;
    Display display_;
    SceneRenderer renderer_;
    Painter painter_;
};

}  // namespace bellhop
