#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/RigAnimation.h"

namespace bellhop {

struct AssetFile;

/// A cut-out figure: bones that each have a slot for one sprite, skins, and animations. It is shared by every
/// Skeleton that shows it and never changes once read. docs/rigs.md describes the file.
struct Rig {
    static constexpr std::string_view kDefaultSkin = "default";

    struct Bone {
        std::string name;
        /// Always comes before its children.
        std::optional<std::size_t> parent;
        int z = 0;
    };

    /// Throws ContentError.
    static std::shared_ptr<const Rig> Load(const AssetFile& file);

    std::optional<std::size_t> FindBone(std::string_view name) const;
    const RigAnimation* FindAnimation(std::string_view name) const;

    /// Works out where `pose` puts each bone.
    void Place(const Pose& pose, std::vector<PlacedBone>& placed) const;

    std::string address;
    std::vector<Bone> bones;
    Pose setup;
    /// Bone indices from back to front.
    std::vector<std::size_t> drawOrder;
    /// For each skin, the sprite name behind every sprite index; empty where the skin shows nothing.
    std::map<std::string, std::vector<std::string>, std::less<>> skins;
    std::vector<RigAnimation> animations;
    /// Seconds that one animation takes to fade into the next, unless the caller says otherwise.
    float defaultMix = 0;
};

}  // namespace bellhop
