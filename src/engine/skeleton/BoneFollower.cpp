/*
 * Moves a node along with one bone of a skeleton above it, using the skeleton and the units found
 * in OnEnable.
 */
#include "engine/skeleton/BoneFollower.h"

#include <cmath>
#include <numbers>

#include "engine/data/Element.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"

namespace bellhop {

void BoneFollower::Read(const Element& fields) {
    fields.Read("bone", boneName);
    fields.Read("rotation", followRotation);
    fields.Read("scale", followScale);
}

void BoneFollower::OnEnable() {
    skeleton_ = node().Parent()->GetInParents<Skeleton>();
    unitsPerPixel_ = skeleton_ && skeleton_->UnderCanvas() ? 1 : 1 / kPixelsPerUnit;
}

void BoneFollower::LateUpdate() {
    const std::optional<Affine> bone = skeleton_ ? skeleton_->BoneTransform(boneName) : std::nullopt;
    if (!bone) {
        return;
    }
    const Vec2 position = bone->origin * unitsPerPixel_;
    if (node().Parent() == &skeleton_->node()) {
        node().SetLocalPosition(position);
    } else {
        // A bone's place counts from the skeleton's node, so only a direct child can take it as
        // its local position.
        node().SetPosition(skeleton_->node().WorldTransform().Apply(position));
    }
    if (followRotation) {
        node().placement.rotation = std::atan2(bone->xAxis.y, bone->xAxis.x) * 180 / std::numbers::pi_v<float>;
    }
    if (followScale) {
        // Lengths carry no sign, so a mirrored bone gets its flip in y: a scale of (-1, 1) at
        // angle 0 becomes half a turn with scale (1, -1).
        node().SetScale({bone->xAxis.Length(), std::copysign(bone->yAxis.Length(), bone->Determinant())});
    }
}

}  // namespace bellhop
