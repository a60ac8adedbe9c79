/*
 * Turns a drawing into straight-alpha texels and prepares them for an atlas page. Render paints on
 * a Canvas and converts Cairo's premultiplied pixels, BleedColours spreads colour into transparent
 * texels, and PasteExtruded copies the result with a repeated border. Bleeding must come before
 * pasting so that the border carries the spread colours.
 */
#include "tools/baker/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "tools/baker/Canvas.h"
#include "tools/baker/Drawing.h"

namespace bellhop {
namespace {

constexpr int kBleedDistance = 3;

Bitmap::Texel Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    // Avoids a division by zero; such a texel has no colour until BleedColours gives it one.
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to nearest: a stored 64 at alpha 128 gives (64 * 255 + 64) /
        // 128 = 128. Premultiplied channels do not exceed alpha, so the result stays within 255.
        return static_cast<uint8_t>(((argb >> shift & 0xff) * 0xff + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Bitmap Bitmap::Render(const Drawing& drawing) {
    const auto [width, height] = drawing.texels;
    Canvas canvas(width, height);
    canvas.Paint(drawing, 0, 0, width, height);

    Bitmap bitmap(width, height);
    const unsigned char* row = cairo_image_surface_get_data(canvas.Surface());
    // Rows are a stride apart, which may be more than width times four bytes.
    for (int y = 0; y < height; ++y, row += cairo_image_surface_get_stride(canvas.Surface())) {
        for (int x = 0; x < width; ++x) {
            uint32_t argb = 0;
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            bitmap.texels_[bitmap.IndexOf(x, y)] = Unpremultiply(argb);
        }
    }
    return bitmap;
}

void Bitmap::BleedColours() {
    std::vector<uint8_t> coloured(texels_.size());
    std::ranges::transform(texels_, coloured.begin(), [](Texel texel) { return texel.a > 0; });
    for (int ring = 0; ring < kBleedDistance; ++ring) {
        // Marks go into a copy, so texels filled in this pass are not sources until the next one
        // and colour moves one texel per ring.
        std::vector<uint8_t> next = coloured;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                // The short circuit keeps BleedInto away from texels that already have a colour;
                // it would set their alpha to 0.
                next[IndexOf(x, y)] = coloured[IndexOf(x, y)] || BleedInto(x, y, coloured);
            }
        }
        coloured = std::move(next);
    }
}

bool Bitmap::BleedInto(int x, int y, const std::vector<uint8_t>& coloured) {
    const Texel* strongest = nullptr;
    for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height_ - 1); ++nearY) {
        for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width_ - 1); ++nearX) {
            const size_t index = IndexOf(nearX, nearY);
            if (coloured[index] && (!strongest || texels_[index].a > strongest->a)) {
                strongest = &texels_[index];
            }
        }
    }
    if (strongest) {
        texels_[IndexOf(x, y)] = {strongest->r, strongest->g, strongest->b, 0};
    }
    return strongest != nullptr;
}

void Bitmap::PasteExtruded(const Bitmap& sprite, int x, int y, int margin) {
    for (int row = -margin; row < sprite.height_ + margin; ++row) {
        // Clamping repeats the edges: with width 10 and margin 2, columns -2 to 11 read 0, 0, 0, 1
        // to 8, 9, 9, 9. The sprite must not be empty, and the page needs room for the margin on
        // each side, as nothing is checked here.
        const int sourceY = std::clamp(row, 0, sprite.height_ - 1);
        for (int column = -margin; column < sprite.width_ + margin; ++column) {
            const int sourceX = std::clamp(column, 0, sprite.width_ - 1);
            texels_[IndexOf(x + column, y + row)] = sprite.texels_[sprite.IndexOf(sourceX, sourceY)];
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width_;
    image.height = height_;
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, texels_.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
    }
}

}  // namespace bellhop
