#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/AtlasPage.h"
#include "engine/gfx/Sprite.h"

namespace bellhop {

/// Sprites that were baked together onto a few pages.
class Atlas {
public:
    /// Reads the description of a baked atlas, but none of its pages. Throws ContentError.
    explicit Atlas(const std::filesystem::path& file);

    /// The sprite with that address or, failing that, with that name; null when there is none.
    const Sprite* Find(std::string_view addressOrName) const;

    /// By address.
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return sprites_; }
    const std::vector<std::unique_ptr<AtlasPage>>& Pages() const { return pages_; }

private:
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace bellhop
