#pragma once

#include <filesystem>

#include "engine/gfx/Texture.h"

namespace bellhop {

/// A texture that comes from a PNG file. A file that cannot be read is reported and shows as clear.
class AtlasPage : public Texture {
public:
    AtlasPage(std::filesystem::path file, int width, int height);

    const Bitmap& Pixels() override;
    bool IsDecoded() const { return !pixels_.Empty(); }

    /// Counts a drawn frame, and frees the decoded pixels when nothing has asked for them in a while.
    void DropIdlePixels();

private:
    std::filesystem::path file_;
    Bitmap pixels_;
    int idleFrames_ = 0;
};

}  // namespace bellhop
