#pragma once

#include <map>
#include <string>

#include "engine/skeleton/RigReader.h"

namespace bellhop {

/// Reads the rig "main" from a few documents held in memory. Every sprite is there except "lost".
inline std::shared_ptr<const Rig> ReadTestRig(const std::string& xml, std::map<std::string, std::string> others = {}) {
    others["main"] = xml;
    const auto open = [&](const std::string& address) -> std::optional<Element> {
        if (!others.contains(address)) {
            return std::nullopt;
        }
        return Element::Parse(others[address], address);
    };
    return RigReader::Read("main", open, [](const std::string& sprite) { return sprite != "lost"; });
}

}  // namespace bellhop
