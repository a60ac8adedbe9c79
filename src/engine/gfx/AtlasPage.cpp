#include "engine/gfx/AtlasPage.h"

#include <chrono>
#include <cmath>
#include <semaphore>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace bellhop {
namespace {

/// Long enough for a window that has just opened to cut its grey and outlined variants from the same decoding.
constexpr int kFramesDecodedPixelsStay = 10;

/// Decoding briefly takes several times the memory of its result, so only a few pages are at it at once.
class DecodingTurn {
public:
    DecodingTurn() { turns_.acquire(); }
    ~DecodingTurn() { turns_.release(); }

private:
    static inline std::counting_semaphore<2> turns_{2};
};

std::vector<Bitmap> DecodePage(const std::filesystem::path& file, int width, int height, float detail) {
    const DecodingTurn turn;
    Bitmap picture = Bitmap::LoadPng(file);
    if (picture.Width() != width || picture.Height() != height) {
        throw std::runtime_error(file.string() + " does not have the size that its atlas gives");
    }
    if (detail < 1) {
        const auto scaled = [detail](int length) {
            return static_cast<int>(std::ceil(detail * static_cast<float>(length)));
        };
        picture = picture.Resampled({{0, 0}, {1, 1}}, scaled(width), scaled(height));
    }
    std::vector<Bitmap> sizes;
    sizes.push_back(std::move(picture));
    // Anything below a quarter of the file's size would mix neighbours on the page.
    for (int halvings = detail < 1 ? 1 : 2; halvings > 0; --halvings) {
        sizes.push_back(sizes.back().Halved());
    }
    return sizes;
}

}  // namespace

AtlasPage::AtlasPage(std::filesystem::path file, int width, int height)
    : Texture(width, height), file_(std::move(file)) {}

const Bitmap& AtlasPage::Pixels() {
    idleFrames_ = 0;
    if (!IsDecoded()) {
        try {
            sizes_ = decoding_.valid() ? decoding_.get() : DecodePage(file_, Width(), Height(), detail_);
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
            sizes_.emplace_back(Width(), Height());
        }
    }
    return sizes_.front();
}

std::span<const Bitmap> AtlasPage::Reductions() {
    Pixels();
    return std::span(sizes_).subspan(1);
}

bool AtlasPage::Preload() {
    if (IsDecoded()) {
        return true;
    }
    if (!decoding_.valid()) {
        decoding_ = std::async(std::launch::async, DecodePage, file_, Width(), Height(), detail_);
    }
    return decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AtlasPage::SetDetail(float detail) {
    if (detail != std::exchange(detail_, detail)) {
        ++edition_;
        decoding_ = {};
        sizes_.clear();
    }
}

void AtlasPage::KeepDecoded() {
    kept_ = true;
    Preload();
}

void AtlasPage::DropIdlePixels() {
    // A page that was asked for and then never drawn must not hold on to its pixels either.
    if (decoding_.valid() && Preload()) {
        Pixels();
    }
    if (IsDecoded() && ++idleFrames_ > kFramesDecodedPixelsStay) {
        Release();
    }
}

void AtlasPage::Release() {
    if (!kept_) {
        sizes_.clear();
    }
}

}  // namespace bellhop
