/*
 * Stores a picture as tightly packed rows of four-byte pixels and loads, saves, copies, scales and
 * spreads it. libpng reads and writes that storage directly, so the layout of Pixel must stay red,
 * green, blue, alpha. Scaling comes in two kinds: Halved averages blocks of four pixels, and
 * Resampled blends the nearest neighbours at positions worked out beforehand. At does not check
 * its arguments, so the loops clip their coordinates or rely on the caller.
 */
#include "engine/gfx/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace bellhop {
namespace {

constexpr int kOpaque = 255;

std::uint8_t ToByte(float value) {
    // Clamping comes first so that the result fits a byte: 1.2 gives 255, and 0.5 gives 127.5,
    // rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * kOpaque));
}

/// Colours count by their opacity, so that what is clear does not tinge an edge.
Pixel Average(Pixel p, Pixel q, Pixel r, Pixel s) {
    const int alpha = p.a + q.a + r.a + s.a;
    // Equal weights need only a plain mean, and an alpha sum of zero could not be divided by. One
    // opaque pixel of red 255 beside three clear black ones keeps red at 255 with alpha 64, where
    // a plain mean would darken red to 64.
    const bool even = alpha == 0 || alpha == 4 * kOpaque;
    const auto mix = [&](std::uint8_t Pixel::*c) {
        return static_cast<std::uint8_t>(even ? (p.*c + q.*c + r.*c + s.*c + 2) / 4
                                              : (p.*c * p.a + q.*c * q.a + r.*c * r.a + s.*c * s.a) / alpha);
    };
    return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), static_cast<std::uint8_t>((alpha + 2) / 4)};
}

/// The two neighbouring pixels that a sample lies between, and how much of 256 the second one gets.
struct Tap {
    int first = 0;
    int second = 0;
    // Runs from 0 to 256 inclusive, since rounding can reach 256; Mix then takes the second pixel
    // whole.
    std::uint32_t share = 0;
};

// Samples sit at the centres of equal steps. Going from 4 pixels to 2 over the range 0 to 1, the
// first sample falls at 0.25 * 4 - 0.5 = 0.5, halfway between pixels 0 and 1, so its share is 128.
// `pixels` must be at least 1.
std::vector<Tap> TapsAlong(float from, float to, int pixels, int samples) {
    std::vector<Tap> taps;
    for (int i = 0; i < samples; ++i) {
        const float fraction = Lerp(from, to, (static_cast<float>(i) + 0.5F) / static_cast<float>(samples));
        // Samples beyond the picture repeat its border pixel.
        const float at = std::clamp(fraction * static_cast<float>(pixels) - 0.5F, 0.0F, static_cast<float>(pixels - 1));
        const int first = static_cast<int>(at);
        taps.push_back({first, std::min(first + 1, pixels - 1),
                        static_cast<std::uint32_t>(std::lround((at - static_cast<float>(first)) * 256))});
    }
    return taps;
}

/// Mixes two channels at a time, each in its own half of a word.
Pixel Mix(Pixel p, Pixel q, std::uint32_t share) {
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    const auto lanes = [share](std::uint32_t a, std::uint32_t b) {
        // The weights add up to 256, so a lane reaches at most 255 * 256 + 128 = 65408 and cannot
        // carry into its neighbour. The added 0x80 in each lane rounds: 100 and 200 with a share
        // of 64 give 32128 >> 8 = 125.
        return ((a & kLanes) * (256 - share) + (b & kLanes) * share + 0x00800080) >> 8 & kLanes;
    };
    const auto a = std::bit_cast<std::uint32_t>(p);
    const auto b = std::bit_cast<std::uint32_t>(q);
    // The other two channels are shifted down into the lanes, mixed and shifted back.
    return std::bit_cast<Pixel>(lanes(a, b) | lanes(a >> 8, b >> 8) << 8);
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle adds nothing, wherever it lies. InkBounds relies on this when it starts
    // from an empty one at 0, 0.
    if (Empty() || other.Empty()) {
        return Empty() ? other : *this;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) != 0) {
        // Set between the two reading steps, this makes libpng convert whatever the file holds to
        // eight-bit RGBA. A failure in either step falls through to the throw.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels_.data(), 0, nullptr) != 0) {
            return bitmap;
        }
    }
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), image.message));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_RGBA};
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels_.data(), 0, nullptr) == 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
    }
}

Bitmap Bitmap::Cropped(const PixelRect& region) const {
    Bitmap result(region.width, region.height, kClearWhite);
    // Only the overlap is copied. A region from x = -1, 4 wide, over a picture 2 wide fills
    // columns 1 and 2 and leaves 0 and 3 clear.
    for (int y = std::max(region.y, 0); y < std::min(region.y + region.height, height_); ++y) {
        for (int x = std::max(region.x, 0); x < std::min(region.x + region.width, width_); ++x) {
            result.At(x - region.x, y - region.y) = At(x, y);
        }
    }
    return result;
}

// Clear pixels overwrite as well; nothing is blended.
void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        std::copy_n(&source.At(0, row), source.width_, &At(x, y + row));
    }
}

// Any alpha above zero counts as ink, and a wholly clear picture gives an empty rectangle.
PixelRect Bitmap::InkBounds() const {
    PixelRect ink;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).a != 0) {
                ink = ink.Union({x, y, 1, 1});
            }
        }
    }
    return ink;
}

Bitmap Bitmap::Resampled(const Rect& region, int width, int height) const {
    Bitmap result(width, height);
    // The column positions are the same for every row, so they are worked out once.
    const std::vector<Tap> columns = TapsAlong(region.min.x, region.max.x, width_, width);
    Pixel* out = result.pixels_.data();
    // Each result pixel blends four source pixels, first across and then down. Shrinking by more
    // than half therefore skips some: from 4 pixels to 1 the sample falls at 1.5, and pixels 0 and
    // 3 do not count.
    for (const Tap& row : TapsAlong(region.min.y, region.max.y, height_, height)) {
        const Pixel* upper = &At(0, row.first);
        const Pixel* lower = &At(0, row.second);
        for (const auto& [left, right, share] : columns) {
            *out++ = Mix(Mix(upper[left], upper[right], share), Mix(lower[left], lower[right], share), row.share);
        }
    }
    return result;
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped, so a width of 5 gives 2, but no side falls below 1.
    Bitmap half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
    // A picture one pixel wide has no right-hand neighbour, so its only column is read twice.
    const int step = width_ > 1 ? 1 : 0;
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, height_ - 1));
        Pixel* out = &half.At(0, y);
        for (int x = 0; x < 2 * half.width_; x += 2) {
            *out++ = Average(upper[x], upper[x + step], lower[x], lower[x + step]);
        }
    }
    return half;
}

bool Bitmap::IsOnEdge(int x, int y) const {
    if (At(x, y).a == 0) {
        return false;
    }
    // The border tests must come first, as they keep the neighbour lookups inside the picture.
    // Elsewhere a pixel is on the edge when one of its four neighbours is not fully opaque.
    return x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1 ||
           std::min({At(x - 1, y).a, At(x + 1, y).a, At(x, y - 1).a, At(x, y + 1).a}) < kOpaque;
}

Bitmap Bitmap::Silhouette(float radius) const {
    Bitmap shape = *this;
    for (Pixel& pixel : shape) {
        pixel = {kOpaque, kOpaque, kOpaque, pixel.a};
    }
    if (radius <= 0) {
        return shape;
    }

    // A disc is stamped on every pixel of the edge; the more of that pixel is covered, the further its disc reaches.
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    std::vector<int> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Holds the alpha to add at each distance, negative beyond the radius. For a radius of
            // 2 it is 510 at the centre, 0 at distance 2 and -60 at offset (2, 1), so an opaque
            // edge pixel gives the last two 255 and 195.
            disc.push_back(static_cast<int>((radius - std::sqrt(static_cast<float>(dx * dx + dy * dy))) * kOpaque));
        }
    }
    const auto stamp = [&](int x, int y, int coverage) {
        // Discs are cut off at the borders, since the result does not grow.
        for (int row = std::max(y - reach, 0); row <= std::min(y + reach, height_ - 1); ++row) {
            for (int column = std::max(x - reach, 0); column <= std::min(x + reach, width_ - 1); ++column) {
                std::uint8_t& alpha = shape.At(column, row).a;
                const int spread = disc[(row - y + reach) * side + column - x + reach] + coverage;
                // The present alpha is the lower bound, so overlapping discs keep the strongest
                // value and their order does not matter.
                alpha = static_cast<std::uint8_t>(std::clamp<int>(spread, alpha, kOpaque));
            }
        }
    };
    // Soft shadows are not part of the shape.
    constexpr int kFaintest = 72;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Tests this picture and not `shape`, or pixels that were just spread would count as
            // edges and spread again.
            if (At(x, y).a >= kFaintest && IsOnEdge(x, y)) {
                stamp(x, y, At(x, y).a);
            }
        }
    }
    return shape;
}

}  // namespace bellhop
