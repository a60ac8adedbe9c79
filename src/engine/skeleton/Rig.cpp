/*
 * Loads a rig, finds its parts by name and turns a pose into bones placed within the whole figure.
 * Load gives RigReader callbacks for opening rig files and looking up sprites. Place needs a pose
 * with an entry for each bone.
 */
#include "engine/skeleton/Rig.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/skeleton/RigReader.h"

namespace bellhop {

std::shared_ptr<const Rig> Rig::Load(const AssetFile& file) {
    const auto open = [](const std::string& rigAddress) -> std::optional<Element> {
        const std::optional<AssetFile> found = Assets::Get().Resolve(rigAddress);
        return found ? std::optional(Element::Parse(found->ReadAll(), found->address)) : std::nullopt;
    };
    const auto exists = [](const std::string& sprite) { return SpriteLibrary::Get().Find(sprite) != nullptr; };
    return RigReader::Read(file.address, open, exists);
}

std::optional<std::size_t> Rig::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - bones.begin());
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &RigAnimation::name);
    // The pointer leads into `animations` and holds only until that vector changes.
    return found == animations.end() ? nullptr : &*found;
}

void Rig::Place(const Pose& pose, std::vector<PlacedBone>& placed) const {
    placed.resize(bones.size());
    // A parent comes before its children, so its transform and opacity are already complete when a
    // child multiplies them in.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& bone = pose[i];
        placed[i] = {Affine::Compose(bone.position, bone.angle, bone.scale), bone.color.WithAlpha(bone.alpha),
                     bone.sprite};
        if (const auto parent = bones[i].parent) {
            placed[i].transform = placed[*parent].transform * placed[i].transform;
            placed[i].color.a *= placed[*parent].color.a;
        }
    }
    // A tint's own opacity is not handed down, so it joins in only now.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // With alpha 0.5 and tint opacity 0.2 a parent ends at 0.1, while its child with both at 1
        // stays at 0.5.
        placed[i].color.a *= pose[i].color.a;
    }
}

}  // namespace bellhop
