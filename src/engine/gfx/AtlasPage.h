#pragma once

#include <filesystem>
#include <future>
#include <vector>

#include "engine/gfx/Texture.h"

namespace bellhop {

/// A texture that comes from a PNG file. A file that cannot be read is reported and shows as clear.
class AtlasPage : public Texture {
public:
    AtlasPage(std::filesystem::path file, int width, int height);

    const Bitmap& Pixels() override;
    std::span<const Bitmap> Reductions() override;
    int Edition() const override { return edition_; }
    bool Preload() override;
    void Release() override;
    bool IsDecoded() const { return !sizes_.empty(); }

    /// Keeps only this share of the file's width and height, for a display that could not show more.
    void SetDetail(float detail);

    /// Counts a drawn frame, and frees the decoded pixels when nothing has asked for them in a while.
    void DropIdlePixels();

    /// Starts decoding, and never frees the result.
    void KeepDecoded();

private:
    std::filesystem::path file_;
    float detail_ = 1;
    int edition_ = 0;
    /// The picture and then its reductions.
    std::vector<Bitmap> sizes_;
    std::future<std::vector<Bitmap>> decoding_;
    bool kept_ = false;
    int idleFrames_ = 0;
};

}  // namespace bellhop
