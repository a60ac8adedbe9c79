#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

std::string ReadWholeFile(const std::filesystem::path& file);

/// Writes beside the file and renames, so that an interrupted build leaves no half-written output.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// What a folder holds, sorted so that baking does not depend on the file system; nothing when it does not exist.
std::vector<std::filesystem::path> SortedEntries(const std::filesystem::path& folder);

}  // namespace bellhop
