/*
 * Reads whole files, replaces a file by way of a ".tmp" draft beside it, and lists folders in
 * sorted order.
 */
#include "tools/baker/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bellhop {

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path draft = file.string() + ".tmp";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    // One test after close covers opening, writing and flushing, because a failed stream stays
    // failed. The rename is reached only with a complete draft, so an error here leaves the old
    // file as it was.
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
    std::filesystem::rename(draft, file);
}

std::vector<std::filesystem::path> SortedEntries(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        return {};
    }
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(folder), {});
    std::ranges::sort(entries);
    return entries;
}

}  // namespace bellhop
