#pragma once

#include <utility>

#include "engine/core/Tracked.h"
#include "engine/gfx/Bitmap.h"

namespace bellhop {

/// A picture that triangles are drawn with. Nothing asks for its pixels until a display shows it.
class Texture : public Tracked {
public:
    Texture(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// The pixels, made or loaded on demand.
    virtual const Bitmap& Pixels() = 0;

    /// Starts any slow work that Pixels needs in the background, and answers whether Pixels would return at once.
    virtual bool Preload() { return true; }

    /// A texture that is painted on after it was first shown gets no reduced copies for drawing it small.
    virtual bool IsMutable() const { return false; }

    /// The region that was painted on since the last call.
    PixelRect TakeChanges() { return std::exchange(changes_, {}); }

protected:
    void MarkChanged(const PixelRect& region) { changes_ = changes_.Union(region); }

private:
    int width_;
    int height_;
    PixelRect changes_;
};

}  // namespace bellhop
