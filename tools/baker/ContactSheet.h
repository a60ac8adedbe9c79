#pragma once

#include <filesystem>
#include <vector>

namespace bellhop {

struct Drawing;

/// Writes a PNG that shows each drawing above its address and size. Very large drawings are shrunk to fit.
void SaveContactSheet(const std::vector<Drawing>& drawings, double zoom, const std::filesystem::path& file);

}  // namespace bellhop
