#pragma once

#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace bellhop {

/// The sprite index of a slot that shows nothing.
inline constexpr int kEmptySlot = -1;

/// Where a bone is within its parent, in art pixels, and what its slot shows.
struct BonePose {
    Vec2 position;
    float angle = 0;
    Vec2 scale{1, 1};
    /// Tints this bone's sprite only.
    Color color;
    /// Fades this bone and every bone below it.
    float alpha = 1;
    /// An index into the rig's sprite names.
    int sprite = kEmptySlot;
};

/// One BonePose for each bone of a rig.
using Pose = std::vector<BonePose>;

/// A bone of a finished pose: its place within the whole rig, and its sprite with the tint to draw it in.
struct PlacedBone {
    Affine transform;
    Color color;
    int sprite = kEmptySlot;
};

/// Moves `pose` part of the way to `target`. Angles take the short way round; sprites change at once.
void BlendPose(Pose& pose, const Pose& target, float weight);

}  // namespace bellhop
