#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/baker/Drawing.h"

namespace bellhop {

/// The drawings of the atlas folder `name` below `artFolder`.
std::vector<Drawing> ReadAtlas(const std::filesystem::path& artFolder, const std::string& name);

/// Brings `outFolder` up to date with `artFolder` and returns the names of the atlases that had to be baked.
std::vector<std::string> BakeArt(const std::filesystem::path& artFolder, const std::filesystem::path& outFolder);

}  // namespace bellhop
