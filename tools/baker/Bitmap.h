#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bellhop {

struct Drawing;

/// Pixels with straight alpha, rows from the top.
class Bitmap {
public:
    struct Texel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap(int width, int height) : width_(width), height_(height), texels_(static_cast<size_t>(width) * height) {}
    static Bitmap Render(const Drawing& drawing);

    /// Gives transparent texels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void BleedColours();
    /// Copies `sprite` to x, y and repeats its edge texels `margin` times around it.
    void PasteExtruded(const Bitmap& sprite, int x, int y, int margin);
    void SavePng(const std::filesystem::path& file) const;

private:
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    bool BleedInto(int x, int y, const std::vector<uint8_t>& coloured);

    int width_;
    int height_;
    std::vector<Texel> texels_;
};

}  // namespace bellhop
