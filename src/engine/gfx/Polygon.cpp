/*
 * Cuts convex polygons along straight lines, blending position, colour and texture coordinates at
 * each new corner. Painter uses it for fills in local space and, after Transform, for clips in
 * screen space. A cut may leave fewer than three corners, so Empty has to be checked before the
 * vertices are drawn.
 */
#include "engine/gfx/Polygon.h"

#include <algorithm>
#include <cmath>

namespace bellhop {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    const auto mix = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>(std::lround(Lerp<float>(from.color.*channel, to.color.*channel, t)));
    };
    return {Lerp(from.position, to.position, t),
            {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)},
            Lerp(from.uv, to.uv, t)};
}

}  // namespace

Polygon::Polygon(std::initializer_list<Vertex> corners) : count_(corners.size()) {
    std::ranges::copy(corners, vertices_.begin());
}

Rect Polygon::Bounds() const {
    Rect bounds{vertices_[0].position, vertices_[0].position};
    for (const Vertex& vertex : Vertices()) {
        bounds = bounds.Including(vertex.position);
    }
    return bounds;
}

void Polygon::Transform(const Affine& transform) {
    for (std::size_t i = 0; i < count_; ++i) {
        vertices_[i].position = transform.Apply(vertices_[i].position);
    }
}

// Walks the edges, keeping corners with a depth of zero or more and adding one wherever an edge
// crosses the line.
void Polygon::Cut(Vec2 point, Vec2 inward) {
    const auto depth = [&](const Vertex& vertex) {
        const Vec2 along = (vertex.position - point) * inward;
        return along.x + along.y;
    };
    const Polygon whole = *this;
    count_ = 0;
    // Stops unless there is room for the two vertices that one edge can add.
    for (std::size_t i = 0; i < whole.count_ && count_ + 2 <= kMaxVertices; ++i) {
        const Vertex& from = whole.vertices_[i];
        const Vertex& to = whole.vertices_[(i + 1) % whole.count_];
        const float fromDepth = depth(from);
        const float toDepth = depth(to);
        if (fromDepth >= 0) {
            vertices_[count_++] = from;
        }
        // Strictly below zero, so a corner on the line is not added twice. Depths 3 and -1 cross
        // at 3 / 4 of the edge.
        if (fromDepth * toDepth < 0) {
            vertices_[count_++] = Between(from, to, fromDepth / (fromDepth - toDepth));
        }
    }
}

void Polygon::Cut(const Rect& rect) {
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

}  // namespace bellhop
