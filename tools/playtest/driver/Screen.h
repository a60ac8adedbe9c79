#pragma once

#include "engine/gfx/Painter.h"
#include "engine/platform/Display.h"
#include "engine/world/SceneRenderer.h"

namespace bellhop {

/// Draws the scene as the game's window would, into memory unless told otherwise.
class Screen {
public:
    explicit Screen(Vec2 size, bool offscreen = true)
        : display_({"Bellhop playtest", static_cast<int>(size.x), static_cast<int>(size.y), offscreen, false}) {}

    void Present() {
        renderer_.Draw(painter_, display_.PixelsPerPoint());
        display_.Present(painter_);
    }

    Bitmap Capture() {
        renderer_.Draw(painter_, display_.PixelsPerPoint());
        return display_.Capture(painter_);
    }

    /// What was drawn last.
    const Painter& painter() const { return painter_; }

private:
    Display display_;
    SceneRenderer renderer_;
    Painter painter_;
};

}  // namespace bellhop
