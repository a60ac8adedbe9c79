#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/Brush.h"
#include "engine/gfx/DrawList.h"
#include "engine/math/Affine.h"

namespace bellhop {

class Polygon;
class Sprite;

/// Collects a frame as batched triangles, later ones on top. Every `toScreen` maps the caller's local space to screen
/// points. What is off the screen or outside the clip costs next to nothing.
class Painter {
public:
    /// Starts a frame for a display that has that many pixels to a screen point.
    void Begin(float pixelsPerPoint = 1);

    /// Draws a sprite at its own size with its pivot at the local origin; local units are art pixels.
    void DrawSprite(const Sprite& sprite, const Affine& toScreen, const Brush& brush = {});

    /// Covers a local rectangle with a sprite. Borders and tiles take one local unit for an art pixel.
    void DrawSprite(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Brush& brush = {});

    /// Covers a local rectangle with the brush's plain colour.
    void DrawRect(const Affine& toScreen, const Rect& rect, const Brush& brush);

    /// Covers a local rectangle with a region of a texture.
    void DrawTexels(Texture& texture, const PixelRect& texels, const Affine& toScreen, const Rect& rect, Color color);

    struct ColoredPoint {
        Vec2 position;
        Color color;
    };

    /// Draws one triangle for every three points, blending their colours across it.
    void DrawTriangles(const Affine& toScreen, std::span<const ColoredPoint> points,
                       BlendMode blend = BlendMode::Normal);

    /// Confines drawing to a rectangle of the screen, within the clip so far, until the matching PopClip.
    void PushClip(const Rect& screenRect);
    void PopClip();

    /// Whether any of a rectangle of the screen is inside the clip.
    bool IsVisible(const Rect& screenRect) const { return !screenRect.Intersection(clips_.back()).Empty(); }

    float PixelsPerPoint() const { return pixelsPerPoint_; }
    /// Counts the calls of Begin.
    std::int64_t FrameNumber() const { return frameNumber_; }
    std::span<const Batch> Batches() const { return list_.Batches(); }
    int DrawCalls() const { return static_cast<int>(Batches().size()); }

    /// Shows where nothing is drawn.
    Color background = Color::Hex(0x000000);

private:
    /// What the quads of one drawing have in common.
    struct Stroke;

    void DrawLayer(const Sprite& sprite, const Stroke& stroke, SpriteMode mode);
    void DrawSliced(const Sprite& sprite, const Stroke& stroke);
    void DrawTiled(const Sprite& sprite, const Stroke& stroke);
    void DrawQuad(const Stroke& stroke, const Rect& rect, const Rect& uv);
    void Emit(Polygon& polygon, const Affine& toScreen, Texture* texture, BlendMode blend);

    DrawList list_;
    std::vector<Rect> clips_{kScreenRect};
    float pixelsPerPoint_ = 1;
    std::int64_t frameNumber_ = 0;
};

}  // namespace bellhop
