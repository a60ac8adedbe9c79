#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace bellhop {

/// A colour with eight bits a channel and straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);

    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kClearWhite{255, 255, 255, 0};

/// A block of pixels; y counts down from the top.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    PixelRect Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    PixelRect Union(const PixelRect& other) const;
};

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Both throw std::runtime_error when the file cannot be read or written.
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pitch() const { return width_ * static_cast<int>(sizeof(Pixel)); }
    bool Empty() const { return pixels_.empty(); }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }

    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    auto begin() { return pixels_.begin(); }
    auto end() { return pixels_.end(); }

    /// A copy of a region. What lies outside this picture is clear.
    Bitmap Cropped(const PixelRect& region) const;

    /// Copies `source` to that place, which must leave room for it.
    void Paste(const Bitmap& source, int x, int y);

    /// The smallest region that holds everything that is not clear.
    PixelRect InkBounds() const;

    /// A region of this picture, in fractions of its size from the top-left corner, redrawn at another size. It is
    /// smooth down to half the region's size.
    Bitmap Resampled(const Rect& region, int width, int height) const;

    /// The picture at half the width and height.
    Bitmap Halved() const;

    /// The picture's shape in white, spread by `radius` pixels with a smooth edge. The size stays the same.
    Bitmap Silhouette(float radius) const;

private:
    bool IsOnEdge(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace bellhop
