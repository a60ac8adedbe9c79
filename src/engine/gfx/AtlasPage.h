#pragma once

#include <filesystem>
#include <future>

#include "engine/gfx/Texture.h"

namespace bellhop {

/// A texture that comes from a PNG file. A file that cannot be read is reported and shows as clear.
class AtlasPage : public Texture {
public:
    AtlasPage(std::filesystem::path file, int width, int height);

    const Bitmap& Pixels() override;
    bool Preload() override;
    bool IsDecoded() const { return !pixels_.Empty(); }

    /// Counts a drawn frame, and frees the decoded pixels when nothing has asked for them in a while.
    void DropIdlePixels();

    /// Starts decoding, and never frees the result.
    void KeepDecoded();

private:
    std::filesystem::path file_;
    std::future<Bitmap> decoding_;
    Bitmap pixels_;
    bool kept_ = false;
    int idleFrames_ = 0;
};

}  // namespace bellhop
