#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Element.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/RigSprites.h"

namespace bellhop {

/// Builds a Rig from its file and the files that it extends.
class RigReader {
public:
    /// Answers the document at an address, or nothing when there is no such file.
    using Opener = std::function<std::optional<Element>(const std::string& address)>;

    /// Throws ContentError.
    static std::shared_ptr<const Rig> Read(const std::string& address, const Opener& open,
                                           const RigSprites::Check& exists);

private:
    explicit RigReader(const Opener& open) : open_(open) {}

    void ReadDocument(const Element& root, int depth);
    void ReadBone(const Element& element, std::optional<std::size_t> parent);
    void ReadAnimation(const Element& element);
    void SortBones();

    const Opener& open_;
    Rig rig_;
    RigSprites sprites_;
};

}  // namespace bellhop
