/*
 * Builds a rig from a chain of documents, the most basic one first. ReadDocument calls itself for
 * the extended file before it reads its own children, so these can change or replace what is
 * already there. Sorting and the filling in of skins wait until the whole chain is read, since a
 * later document may still change a z or a variable.
 */
#include "engine/skeleton/RigReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/data/ContentError.h"
#include "engine/skeleton/RigAnimationReader.h"

namespace bellhop {
namespace {

/// A longer line of rigs that extend each other can only be a circle.
constexpr int kMaxExtendDepth = 16;

}  // namespace

std::shared_ptr<const Rig> RigReader::Read(const std::string& address, const Opener& open,
                                           const RigSprites::Check& exists) {
    const std::optional<Element> root = open(address);
    if (!root) {
        throw ContentError(fmt::format("{}: there is no such rig", address));
    }
    RigReader reader(open);
    reader.rig_.address = address;
    reader.ReadDocument(*root, 0);
    reader.SortBones();
    reader.sprites_.Finish(reader.rig_, exists);
    return std::make_shared<const Rig>(std::move(reader.rig_));
}

void RigReader::ReadDocument(const Element& root, int depth) {
    if (root.tag != "Rig") {
        root.Fail("is not a <Rig>");
    }
    if (std::string address; root.Read("extends", address)) {
        const std::optional<Element> base = open_(address);
        // The first document has depth 0, so 16 steps of extending pass and a 17th fails instead
        // of recursing without end.
        if (!base || depth == kMaxExtendDepth) {
            root.Fail(fmt::format("extends \"{}\", which {}", address, base ? "leads back to it" : "is not there"));
        }
        ReadDocument(*base, depth + 1);
    }
    root.Read("mix", rig_.defaultMix);
    for (const Element& child : root.children) {
        if (child.tag == "Skin") {
            sprites_.ReadSkin(child);
        } else if (child.tag == "Animation") {
            ReadAnimation(child);
        } else {
            ReadBone(child, std::nullopt);
        }
    }
    root.RejectUnread();
}

void RigReader::ReadBone(const Element& element, std::optional<std::size_t> parent) {
    if (element.tag != "Bone") {
        element.Fail("does not belong here");
    }
    const auto name = element.Get<std::string>("name");
    // A known name changes the bone that is there; an unnamed bone is new each time.
    const std::size_t index = (name.empty() ? std::nullopt : rig_.FindBone(name)).value_or(rig_.bones.size());
    if (index == rig_.bones.size()) {
        // The z is copied from the parent once, so a later change to the parent's z leaves
        // existing children as they are.
        rig_.bones.push_back({name, parent, parent ? rig_.bones[*parent].z : 0});
        rig_.setup.emplace_back();
    } else if (parent && parent != rig_.bones[index].parent) {
        // Only a nested element can clash; at the top level a known bone may be named without its
        // parents.
        element.Fail("has the name of a bone with another parent");
    }

    BonePose& setup = rig_.setup[index];
    element.Read("z", rig_.bones[index].z);
    element.Read("at", setup.position);
    element.Read("rotate", setup.angle);
    element.Read("scale", setup.scale);
    element.Read("color", setup.color);
    element.Read("alpha", setup.alpha);
    if (std::string sprite; element.Read("sprite", sprite)) {
        setup.sprite = sprites_.IndexOf(sprite, element);
    }
    // A child may add a bone and so reallocate the vector behind `setup`, which must not be used
    // from here on.
    for (const Element& child : element.children) {
        ReadBone(child, index);
    }
}

void RigReader::ReadAnimation(const Element& element) {
    // Read before the old animation of that name goes, so an animation may be based on the one it
    // replaces.
    RigAnimation animation = RigAnimationReader(element, rig_, sprites_).Read();
    for (const std::string& name : element.Require<std::vector<std::string>>("name")) {
        animation.name = name;
        std::erase_if(rig_.animations, [&](const RigAnimation& other) { return other.name == name; });
        rig_.animations.push_back(animation);
    }
}

void RigReader::SortBones() {
    rig_.drawOrder.resize(rig_.bones.size());
    std::iota(rig_.drawOrder.begin(), rig_.drawOrder.end(), 0);
    // Stable, so equal z keeps the order of reading: z values 0, 5, 0 give the order 0, 2, 1.
    std::ranges::stable_sort(rig_.drawOrder, {}, [this](std::size_t bone) { return rig_.bones[bone].z; });
}

}  // namespace bellhop
