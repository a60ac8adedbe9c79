#pragma once

#include <algorithm>
#include <cmath>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/DrawList.h"

namespace bellhop {

/// Where the game's screen lies in a window, whose y counts down.
struct Letterbox {
    /// The largest screen that fits, centred, with its bottom-left corner on a whole pixel.
    static Letterbox In(int width, int height) {
        const Vec2 window{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
        const float scale = std::min(window.x / kScreenRect.Width(), window.y / kScreenRect.Height());
        const int usedWidth = static_cast<int>(std::ceil(kScreenRect.Width() * scale - 0.5F));
        const int usedHeight = static_cast<int>(std::ceil(kScreenRect.Height() * scale - 0.5F));
        return {{(width - usedWidth) / 2, (height - usedHeight) / 2, usedWidth, usedHeight}, scale};
    }

    Vec2 ToWindow(Vec2 screen) const { return Corner() + screen * Vec2{scale, -scale}; }
    Vec2 ToScreen(Vec2 window) const { return (window - Corner()) * Vec2{1, -1} / scale; }
    Vec2 Corner() const { return {static_cast<float>(area.x), static_cast<float>(area.y + area.height)}; }

    PixelRect area;
    /// The window's units in a screen point.
    float scale = 1;
};

}  // namespace bellhop
