/*
 * Draws a rig in the pose that its animation state yields. Update advances the state; Draw and
 * BoneTransform both go through PlacedBones, which works the pose out anew only when the state's
 * revision has changed. SetSkin keeps sprites_ in step with the rig's sprite indices, and SetRig
 * calls it for each new rig.
 */
#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace bellhop {

void Skeleton::Read(const Element& fields) {
    Graphic::Read(fields);
    fields.Read("skin", skin_);
    fields.Read("animation", startingAnimation);
    fields.Read("loop", startingLoop);
    const auto address = fields.Get<std::string>("rig");
    if (address.empty()) {
        return;
    }
    std::shared_ptr<const Rig> rig = Assets::Get().LoadNow<Rig>(address);
    if (!rig) {
        fields.Fail(fmt::format("cannot load the rig \"{}\"", address));
    }
    // SetRig would pass over a missing animation or skin in silence, so mistakes in the data are
    // caught here.
    if (!startingAnimation.empty() && !rig->FindAnimation(startingAnimation)) {
        fields.Fail(fmt::format("starts with the animation \"{}\", which its rig lacks", startingAnimation));
    }
    if (!skin_.empty() && !rig->skins.contains(skin_)) {
        fields.Fail(fmt::format("wears the skin \"{}\", which its rig lacks", skin_));
    }
    SetRig(std::move(rig));
}

void Skeleton::Draw(const DrawContext& context) {
    if (!rig_) {
        return;
    }
    const Affine toScreen = context.toScreen * Affine::Compose({}, 0, {context.unitsPerPixel, context.unitsPerPixel});
    const Color tint = color.WithAlpha(color.a * context.opacity);
    const std::vector<PlacedBone>& bones = PlacedBones();
    Brush brush;
    brush.effect = effect;
    for (const std::size_t index : rig_->drawOrder) {
        const PlacedBone& bone = bones[index];
        // kEmptySlot is -1 and would wrap to a huge index, so it is sorted out before the cast.
        const Sprite* sprite = bone.sprite == kEmptySlot ? nullptr : sprites_[static_cast<std::size_t>(bone.sprite)];
        brush.color = bone.color * tint;
        if (sprite && brush.color.a > 0) {
            context.painter.DrawSprite(*sprite, toScreen * bone.transform, brush);
        }
    }
}

void Skeleton::SetRig(std::shared_ptr<const Rig> rig) {
    rig_ = std::move(rig);
    state_.Reset(rig_);
    if (!rig_) {
        return;
    }
    // If the rig lacks the skin, skin_ itself becomes the default, so a later rig no longer gets
    // the earlier choice.
    SetSkin(rig_->skins.contains(skin_) ? std::string_view(skin_) : Rig::kDefaultSkin);
    if (rig_->FindAnimation(startingAnimation)) {
        state_.Play(0, startingAnimation, startingLoop);
    }
}

void Skeleton::SetSkin(std::string_view name) {
    if (!rig_) {
        // Kept for SetRig, which looks for it in the next rig.
        skin_ = name;
        return;
    }
    const auto skin = rig_->skins.find(name);
    if (skin == rig_->skins.end()) {
        Log::Error(fmt::format("{}: there is no skin \"{}\"", rig_->address, name));
        return;
    }
    skin_ = skin->first;
    sprites_.clear();
    for (const std::string& address : skin->second) {
        // Null results are pushed too, as positions must match the rig's sprite indices; Draw
        // skips them.
        sprites_.push_back(SpriteLibrary::Get().Find(address));
    }
}

std::optional<Affine> Skeleton::BoneTransform(std::string_view bone) {
    // PlacedBones uses rig_ unchecked, so without a rig the index stays empty and the call is not
    // made.
    const std::optional<std::size_t> index = rig_ ? rig_->FindBone(bone) : std::nullopt;
    return index ? std::optional(PlacedBones()[*index].transform) : std::nullopt;
}

bool Skeleton::UnderCanvas() const {
    return node().GetInParents<Canvas>() != nullptr;
}

void Skeleton::Update() {
    state_.Advance(Time::Delta());
}

const std::vector<PlacedBone>& Skeleton::PlacedBones() {
    // placedRevision_ starts empty and so differs from any revision, which makes the first call
    // place the bones. The next placing overwrites what the returned reference shows.
    if (placedRevision_ != state_.Revision()) {
        placedRevision_ = state_.Revision();
        state_.Sample(pose_);
        rig_->Place(pose_, placed_);
    }
    return placed_;
}

}  // namespace bellhop
