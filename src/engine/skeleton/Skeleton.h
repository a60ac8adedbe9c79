#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Brush.h"
#include "engine/scene/Graphic.h"
#include "engine/skeleton/AnimationState.h"

namespace bellhop {

class Sprite;

/// Shows and animates a rig, in the world or under a canvas, with the rig's origin at the node's pivot.
class Skeleton : public Graphic {
public:
    /// Reads "rig", "skin", and the starting "animation" with its "loop" (true unless told otherwise).
    void Read(const Element& fields) override;
    void Draw(const DrawContext& context) override;

    /// Null until there is one.
    const std::shared_ptr<const Rig>& GetRig() const { return rig_; }

    /// Starts afresh with the rig, keeping the skin and playing the starting animation if it has them.
    void SetRig(std::shared_ptr<const Rig> rig);

    /// An unknown skin is logged and changes nothing.
    void SetSkin(std::string_view name);

    AnimationState& State() { return state_; }

    /// Where the bone is now, in art pixels from the rig's origin; nothing when the rig has no such bone.
    std::optional<Affine> BoneTransform(std::string_view bone);

    bool UnderCanvas() const;

    std::string startingAnimation;
    bool startingLoop = true;
    SpriteEffect effect = SpriteEffect::None;

private:
    void Update() override;
    const std::vector<PlacedBone>& PlacedBones();

    std::shared_ptr<const Rig> rig_;
    AnimationState state_;
    std::string skin_;
    /// What the skin shows for each sprite index of the rig.
    std::vector<const Sprite*> sprites_;
    Pose pose_;
    std::vector<PlacedBone> placed_;
    std::optional<unsigned> placedRevision_;
};

}  // namespace bellhop
