#include "engine/gfx/AtlasPage.h"

#include <algorithm>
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
    // Nothing goes below a quarter of the file's size, which would mix neighbours on the page.
    std::vector<Bitmap> sizes(2);
    sizes[1] = picture.Halved();
    if (detail < 1) {
        // The reduction is cut down from the true half, in which the finest patterns have evened out.
        constexpr Rect kWhole{{0, 0}, {1, 1}};
        const int fewerWide = static_cast<int>(std::ceil(detail * static_cast<float>(width)));
        const int fewerHigh = static_cast<int>(std::ceil(detail * static_cast<float>(height)));
        sizes[0] = picture.Resampled(kWhole, fewerWide, fewerHigh);
        sizes[1] = sizes[1].Resampled(kWhole, std::max(fewerWide / 2, 1), std::max(fewerHigh / 2, 1));
    } else {
        sizes[0] = std::move(picture);
        sizes.push_back(sizes[1].Halved());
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
