#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "engine/gfx/DrawList.h"
#include "engine/math/Affine.h"

namespace bellhop {

/// A small convex polygon that can be cut. Clips and fills are cut into the geometry, so they never break a batch.
class Polygon {
public:
    /// A triangle or a quad.
    Polygon(std::initializer_list<Vertex> corners);

    std::span<const Vertex> Vertices() const { return {vertices_.data(), count_}; }
    bool Empty() const { return count_ < 3; }
    Rect Bounds() const;

    void Transform(const Affine& transform);

    /// Keeps what lies on the side of a line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);

    /// Keeps what lies inside the rectangle.
    void Cut(const Rect& rect);

private:
    /// A cut adds at most one corner: a quad, two cuts of a fill and four of a clip leave room to spare.
    static constexpr std::size_t kMaxVertices = 12;

    std::array<Vertex, kMaxVertices> vertices_;
    std::size_t count_ = 0;
};

}  // namespace bellhop
