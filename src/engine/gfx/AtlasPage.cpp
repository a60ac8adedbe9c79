#include "engine/gfx/AtlasPage.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace bellhop {
namespace {

/// Long enough for a window that has just opened to cut its grey and outlined variants from the same decoding.
constexpr int kFramesDecodedPixelsStay = 10;

}  // namespace

AtlasPage::AtlasPage(std::filesystem::path file, int width, int height)
    : Texture(width, height), file_(std::move(file)) {}

const Bitmap& AtlasPage::Pixels() {
    idleFrames_ = 0;
    if (IsDecoded()) {
        return pixels_;
    }
    try {
        pixels_ = decoding_.valid() ? decoding_.get() : Bitmap::LoadPng(file_);
        if (pixels_.Width() != Width() || pixels_.Height() != Height()) {
            throw std::runtime_error(file_.string() + " does not have the size that its atlas gives");
        }
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        pixels_ = Bitmap(Width(), Height());
    }
    return pixels_;
}

bool AtlasPage::Preload() {
    if (IsDecoded()) {
        return true;
    }
    if (!decoding_.valid()) {
        decoding_ = std::async(std::launch::async, &Bitmap::LoadPng, file_);
    }
    return decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AtlasPage::KeepDecoded() {
    kept_ = true;
    Preload();
}

void AtlasPage::DropIdlePixels() {
    if (IsDecoded() && !kept_ && ++idleFrames_ > kFramesDecodedPixelsStay) {
        pixels_ = {};
    }
}

}  // namespace bellhop
