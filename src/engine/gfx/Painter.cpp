/*
 * Turns sprites, rectangles and triangles into clipped, tinted polygons for the draw list.
 * DrawSprite picks the picture for the effect and sends one or two layers through DrawLayer, which
 * splits them into quads by sprite mode; DrawQuad applies the fill, and Emit moves the result to
 * the screen, clips it and adds it to the list. The quads of a layer share a Stroke, and the top
 * of the clip stack bounds them all. Begin comes first in each frame.
 */
#include "engine/gfx/Painter.h"

#include <array>
#include <cmath>

#include "engine/gfx/Polygon.h"
#include "engine/gfx/Sprite.h"

namespace bellhop {
namespace {

constexpr float kHalfTurn = 180;

/// Texture coordinates are kept as a rectangle whose `min` belongs to the bottom-left corner of what is drawn.
Rect UvOf(const Texture& texture, const PixelRect& texels) {
    // Texel rows count downwards, so `min.y` is the larger value: rows 10 to 30 of a texture 100
    // high give 0.3 at the bottom and 0.1 at the top.
    const Vec2 texel{1 / static_cast<float>(texture.Width()), 1 / static_cast<float>(texture.Height())};
    return {Vec2{static_cast<float>(texels.x), static_cast<float>(texels.y + texels.height)} * texel,
            Vec2{static_cast<float>(texels.x + texels.width), static_cast<float>(texels.y)} * texel};
}

// Darken happens only here, as Sprite::Variant returns the unchanged sprite for it. Grey needs
// both: the variant drains the picture and this drains the tint.
Color TintOf(const Brush& brush) {
    switch (brush.effect) {
        case SpriteEffect::Grey:
            return Greyed(brush.color);
        case SpriteEffect::Darken:
            return brush.color * kDarkenTint;
        default:
            return brush.color;
    }
}

// With x from 0 to 200 and an amount of 0.25, a horizontal fill keeps 150 to 200 from the right,
// otherwise 0 to 50.
Rect LinearFillArea(const Rect& rect, const Fill& fill) {
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    const float length = rect.Size()[axis] * fill.amount;
    Rect area = rect;
    if (fill.origin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top)) {
        area.min[axis] = rect.max[axis] - length;
    } else {
        area.max[axis] = rect.min[axis] + length;
    }
    return area;
}

/// Keeps the wedge of at most half a turn that runs anticlockwise between two angles about the rectangle's centre.
void CutWedge(Polygon& polygon, const Rect& rect, float fromDegrees, float toDegrees) {
    // Scaling the ray by the rectangle's size makes 45 degrees point at the corner even when the
    // sides differ. The result is the normal on the ray's left, which Cut takes as its inward
    // direction.
    const auto leftOf = [&](float degrees) {
        const Vec2 ray = Affine::Compose({}, degrees, {1, 1}).xAxis * rect.Size();
        return Vec2{-ray.y, ray.x};
    };
    polygon.Cut(rect.Center(), leftOf(fromDegrees));
    // Negated to keep what lies right of the end ray. Two half-planes cannot bound more than half
    // a turn, hence the limit on the wedge.
    polygon.Cut(rect.Center(), -leftOf(toDegrees));
}

}  // namespace

struct Painter::Stroke {
    Texture* texture;
    Affine toScreen;
    // The whole area of the drawing, not of one quad: DrawQuad measures the fill on it, so slices
    // and tiles fill up as one picture.
    Rect rect;
    Pixel color;
    BlendMode blend = BlendMode::Normal;
    Fill fill;
};

void Painter::Begin(float pixelsPerPoint) {
    list_.Clear();
    // The screen stays at the bottom of the stack, so `clips_.back()` is valid without any
    // PushClip; this also drops clips left from the last frame.
    clips_.assign(1, kScreenRect);
    pixelsPerPoint_ = pixelsPerPoint;
    ++frameNumber_;
}

void Painter::PushClip(const Rect& screenRect) {
    clips_.push_back(clips_.back().Intersection(screenRect));
}

// Must pair with a PushClip, since IsVisible and Emit read the top entry and the bottom one has to
// remain.
void Painter::PopClip() {
    clips_.pop_back();
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toScreen, const Brush& brush) {
    DrawSprite(sprite, toScreen, sprite.Bounds(), brush);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Brush& brush) {
    if (rect.Empty() || !IsVisible(toScreen.Apply(rect))) {
        return;
    }
    const Sprite* picture = &sprite.Variant(brush.effect);
    if (brush.effect == SpriteEffect::Outline) {
        // The rim's picture is larger by this margin on each side. Simple mode stretches the
        // picture, so the margin stretches too: 7 on a sprite 100 wide drawn 300 wide becomes 21.
        Vec2 margin = (picture->size - sprite.size) / 2;
        if (brush.mode == SpriteMode::Simple) {
            margin = margin * Vec2{rect.Width() / sprite.size.x, rect.Height() / sprite.size.y};
        }
        // Multiplying in the brush's alpha lets the rim fade together with the sprite.
        const Pixel rim = Pixel::From(brush.outlineColor * kWhite.WithAlpha(brush.color.a));
        DrawLayer(*picture,
                  {picture->page, toScreen, {rect.min - margin, rect.max + margin}, rim, brush.blend, brush.fill},
                  brush.mode);
        // The rim went down first; the unchanged sprite now covers its middle.
        picture = &sprite;
    }
    DrawLayer(*picture, {picture->page, toScreen, rect, Pixel::From(TintOf(brush)), brush.blend, brush.fill},
              brush.mode);
}

void Painter::DrawRect(const Affine& toScreen, const Rect& rect, const Brush& brush) {
    DrawQuad({nullptr, toScreen, rect, Pixel::From(TintOf(brush)), brush.blend, brush.fill}, rect, {});
}

void Painter::DrawTexels(Texture& texture, const PixelRect& texels, const Affine& toScreen, const Rect& rect,
                         Color color) {
    DrawQuad({&texture, toScreen, rect, Pixel::From(color)}, rect, UvOf(texture, texels));
}

void Painter::DrawTriangles(const Affine& toScreen, std::span<const ColoredPoint> points, BlendMode blend) {
    const auto vertex = [&](std::size_t i) { return Vertex{points[i].position, Pixel::From(points[i].color)}; };
    // One or two points left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
        Polygon triangle{vertex(i), vertex(i + 1), vertex(i + 2)};
        Emit(triangle, toScreen, nullptr, blend);
    }
}

void Painter::DrawLayer(const Sprite& sprite, const Stroke& stroke, SpriteMode mode) {
    if (mode == SpriteMode::Tiled) {
        DrawTiled(sprite, stroke);
    } else if (mode == SpriteMode::Sliced && sprite.HasBorder()) {
        DrawSliced(sprite, stroke);
    } else {
        DrawQuad(stroke, stroke.rect, UvOf(*sprite.page, sprite.texels));
    }
}

void Painter::DrawSliced(const Sprite& sprite, const Stroke& stroke) {
    const Vec2 low{sprite.border.left, sprite.border.bottom};
    const Vec2 high{sprite.border.right, sprite.border.top};
    // Borders that do not fit shrink on both axes alike, which keeps round corners round.
    float squeeze = 1;
    // Borders of 30 and 30 in a width of 40 give 2/3. An axis without borders is skipped, which
    // avoids dividing by zero.
    for (const int axis : {0, 1}) {
        if (low[axis] + high[axis] > 0) {
            squeeze = std::min(squeeze, stroke.rect.Size()[axis] / (low[axis] + high[axis]));
        }
    }
    const Rect& rect = stroke.rect;
    const Rect uv = UvOf(*sprite.page, sprite.texels);
    const Vec2 uvPerPixel{uv.Width() / sprite.size.x, uv.Height() / sprite.size.y};
    const std::array edges{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    // The squeeze is left out here, so a shrunken border still shows all of its texels. Columns or
    // rows without extent are dropped by DrawQuad.
    const std::array uvs{uv.min, uv.min + low * uvPerPixel, uv.max - high * uvPerPixel, uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            DrawQuad(stroke, {{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}},
                     {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}});
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Stroke& stroke) {
    const Rect uv = UvOf(*sprite.page, sprite.texels);
    // The clip is brought into local space so that the loops visit only tiles near what shows,
    // however large the rectangle is.
    const Rect shown = stroke.rect.Intersection(stroke.toScreen.Inverse().Apply(clips_.back()));
    const auto tileAt = [&](Vec2 point, int axis) {
        return static_cast<int>((point[axis] - stroke.rect.min[axis]) / sprite.size[axis]);
    };
    const auto corner = [&](int column, int row) {
        return stroke.rect.min + sprite.size * Vec2{static_cast<float>(column), static_cast<float>(row)};
    };
    // A `shown.max` exactly on a tile's edge visits one more tile, which adds nothing to the
    // picture.
    for (int row = tileAt(shown.min, 1); row <= tileAt(shown.max, 1); ++row) {
        for (int column = tileAt(shown.min, 0); column <= tileAt(shown.max, 0); ++column) {
            const Rect tile = stroke.rect.Intersection({corner(column, row), corner(column + 1, row + 1)});
            // Tiles start at the rectangle's minimum, so only their far sides are cut: at width
            // 150 with tiles of 64, the third is 22 wide and takes 22/64 of the texture's region.
            DrawQuad(stroke, tile, {uv.min, uv.At({tile.Width() / sprite.size.x, tile.Height() / sprite.size.y})});
        }
    }
}

void Painter::DrawQuad(const Stroke& stroke, const Rect& rect, const Rect& uv) {
    const Fill& fill = stroke.fill;
    const bool whole = fill.method == FillMethod::None || fill.amount >= 1;
    // Written as a negation so that an amount that is not a number also draws nothing.
    if (rect.Empty() || stroke.color.a == 0 || (!whole && !(fill.amount > 0))) {
        return;
    }
    Polygon quad{{rect.min, stroke.color, uv.min},
                 {{rect.max.x, rect.min.y}, stroke.color, {uv.max.x, uv.min.y}},
                 {rect.max, stroke.color, uv.max},
                 {{rect.min.x, rect.max.y}, stroke.color, {uv.min.x, uv.max.y}}};
    if (whole || fill.method != FillMethod::Radial) {
        if (!whole) {
            quad.Cut(LinearFillArea(stroke.rect, fill));
        }
        Emit(quad, stroke.toScreen, stroke.texture, stroke.blend);
        return;
    }

    // FillOrigin lists the sides anticlockwise, from the bottom.
    const float origin = static_cast<float>(static_cast<int>(fill.origin) - 1) * kHalfTurn / 2;
    const float sweep = fill.amount * 2 * kHalfTurn;
    // The wedges run anticlockwise, so a clockwise fill starts at its far end. From the top at
    // 0.75, origin is 90, sweep 270 and start -180, giving wedges from -180 to 0 and from 0 to 90.
    const float start = fill.clockwise ? origin - sweep : origin;
    for (const float done : {0.0F, kHalfTurn}) {
        if (done < sweep) {
            Polygon wedge = quad;
            CutWedge(wedge, stroke.rect, start + done, start + std::min(sweep, done + kHalfTurn));
            Emit(wedge, stroke.toScreen, stroke.texture, stroke.blend);
        }
    }
}

// Changes the caller's polygon. The transform comes first because the clip is in screen points.
void Painter::Emit(Polygon& polygon, const Affine& toScreen, Texture* texture, BlendMode blend) {
    polygon.Transform(toScreen);
    const Rect bounds = polygon.Bounds();
    if (!IsVisible(bounds)) {
        return;
    }
    if (const Rect& clip = clips_.back(); bounds.Intersection(clip) != bounds) {
        polygon.Cut(clip);
    }
    // A rotated polygon's bounds can overlap the clip while its shape does not, and DrawList::Add
    // needs vertices.
    if (!polygon.Empty()) {
        list_.Add(texture, blend, polygon.Vertices());
    }
}

}  // namespace bellhop
