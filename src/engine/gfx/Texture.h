#pragma once

#include <span>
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

    /// The pixels, made or loaded on demand. There may be fewer of them than Width and Height say.
    virtual const Bitmap& Pixels() = 0;

    /// The pixels at half, a quarter ... of their size, for drawing small; valid as long as Pixels is.
    virtual std::span<const Bitmap> Reductions() { return {}; }

    /// Lets go of pixels that can be loaded again.
    virtual void Release() {}

    /// Changes when Pixels would give a new picture as a whole.
    virtual int Edition() const { return 0; }

    /// Starts any slow work that Pixels needs in the background, and answers whether Pixels would return at once.
    virtual bool Preload() { return true; }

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
