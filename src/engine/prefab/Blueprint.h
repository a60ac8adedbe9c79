#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Element.h"
#include "engine/scene/Node.h"

namespace bellhop {

struct AssetFile;

/// One node of a prefab, with its includes and overrides worked out. docs/prefabs.md describes the file.
struct Blueprint {
    /// The root node of a prefab file. Throws ContentError.
    static std::shared_ptr<const Blueprint> Load(const AssetFile& file);
    static std::shared_ptr<const Blueprint> Parse(std::string_view xml, std::string fileName);

    std::string name;
    std::string tag;
    SourceLine source;
    Placement placement;
    float opacity = 1;
    bool active = true;
    std::vector<Element> components;
    std::vector<Blueprint> children;
};

}  // namespace bellhop
