#include "engine/gfx/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bellhop {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kOpaque = 255;

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * kOpaque + 0.5F);
}

/// Colours count by their opacity, so that what is clear does not tinge an edge.
Pixel Average(Pixel p, Pixel q, Pixel r, Pixel s) {
    const int alpha = p.a + q.a + r.a + s.a;
    const bool even = alpha == 0 || alpha == 4 * kOpaque;
    const auto mix = [&](std::uint8_t Pixel::*c) {
        return static_cast<std::uint8_t>(even ? (p.*c + q.*c + r.*c + s.*c + 2) / 4
                                              : (p.*c * p.a + q.*c * q.a + r.*c * r.a + s.*c * s.a) / alpha);
    };
    return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), static_cast<std::uint8_t>((alpha + 2) / 4)};
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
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
    SurfacePtr surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));
    }
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Pixel*>(surface->pixels);
    Bitmap bitmap;
    bitmap.width_ = surface->w;
    bitmap.height_ = surface->h;
    bitmap.pixels_.assign(first, first + static_cast<std::size_t>(surface->w) * surface->h);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                                                Pitch(), SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

Bitmap Bitmap::Cropped(const PixelRect& region) const {
    Bitmap result(region.width, region.height, kClearWhite);
    for (int y = std::max(region.y, 0); y < std::min(region.y + region.height, height_); ++y) {
        for (int x = std::max(region.x, 0); x < std::min(region.x + region.width, width_); ++x) {
            result.At(x - region.x, y - region.y) = At(x, y);
        }
    }
    return result;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        std::copy_n(&source.At(0, row), source.width_, &At(x, y + row));
    }
}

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

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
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
            disc.push_back(static_cast<int>((radius - std::sqrt(static_cast<float>(dx * dx + dy * dy))) * kOpaque));
        }
    }
    const auto stamp = [&](int x, int y, int coverage) {
        for (int row = std::max(y - reach, 0); row <= std::min(y + reach, height_ - 1); ++row) {
            for (int column = std::max(x - reach, 0); column <= std::min(x + reach, width_ - 1); ++column) {
                std::uint8_t& alpha = shape.At(column, row).a;
                const int spread = disc[(row - y + reach) * side + column - x + reach] + coverage;
                alpha = static_cast<std::uint8_t>(std::clamp<int>(spread, alpha, kOpaque));
            }
        }
    };
    // Soft shadows are not part of the shape.
    constexpr int kFaintest = 72;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).a >= kFaintest && IsOnEdge(x, y)) {
                stamp(x, y, At(x, y).a);
            }
        }
    }
    return shape;
}

}  // namespace bellhop
