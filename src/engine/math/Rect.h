#pragma once

#include <algorithm>

#include "engine/math/Vec2.h"

namespace bellhop {

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// An axis-aligned rectangle from its bottom-left to its top-right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    /// The smallest rectangle that holds this one and the point.
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }

    constexpr Rect Inset(const Insets& by) const {
        return {{min.x + by.left, min.y + by.bottom}, {max.x - by.right, max.y - by.top}};
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace bellhop
