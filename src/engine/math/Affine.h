#pragma once

#include <cmath>
#include <numbers>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace bellhop {

/// A transform of the plane: where the two unit axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine Compose(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    constexpr Vec2 ApplyToDirection(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin; }

    /// The bounds of the transformed rectangle.
    constexpr Rect Apply(const Rect& rect) const {
        const Vec2 corner = Apply(rect.min);
        return Rect{corner, corner}
            .Including(Apply(rect.max))
            .Including(Apply(Vec2{rect.min.x, rect.max.y}))
            .Including(Apply(Vec2{rect.max.x, rect.min.y}));
    }

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The way back. A transform that flattens the plane has none, and maps everything to zero.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) {
            return {{}, {}, {}};
        }
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.ApplyToDirection(origin);
        return inverse;
    }
};

}  // namespace bellhop
