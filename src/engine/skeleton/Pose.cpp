/*
 * Blends one pose into another in place, bone by bone.
 */
#include "engine/skeleton/Pose.h"

#include <cmath>

namespace bellhop {

void BlendPose(Pose& pose, const Pose& target, float weight) {
    constexpr float kFullTurn = 360;
    // `target` needs at least as many bones as `pose`.
    for (std::size_t i = 0; i < pose.size(); ++i) {
        BonePose& bone = pose[i];
        const BonePose& to = target[i];
        bone.position = Lerp(bone.position, to.position, weight);
        // From 350 to 10 the difference of -340 becomes 20, so half the weight gives 360, not 180.
        bone.angle += std::remainder(to.angle - bone.angle, kFullTurn) * weight;
        bone.scale = Lerp(bone.scale, to.scale, weight);
        bone.color = Lerp(bone.color, to.color, weight);
        bone.alpha = Lerp(bone.alpha, to.alpha, weight);
        bone.sprite = to.sprite;
    }
}

}  // namespace bellhop
