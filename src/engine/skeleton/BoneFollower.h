#pragma once

#include <string>

#include "engine/core/Weak.h"
#include "engine/scene/Component.h"

namespace bellhop {

class Skeleton;

/// Keeps its node on a bone of the nearest skeleton above it. While the rig has no such bone, the node stays put.
class BoneFollower : public Component {
public:
    /// Reads "bone", "rotation" and "scale".
    void Read(const Element& fields) override;

    std::string boneName;
    bool followRotation = false;
    bool followScale = false;

protected:
    void OnEnable() override;

private:
    void LateUpdate() override;

    Weak<Skeleton> skeleton_;
    float unitsPerPixel_ = 1;
};

}  // namespace bellhop
