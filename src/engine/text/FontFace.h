#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/gfx/Bitmap.h"

namespace bellhop {

/// One weight of an installed typeface.
class FontFace {
public:
    /// A character drawn in white, cut to its ink.
    struct Picture {
        Bitmap pixels;
        /// From the pen to the picture's left edge, and from the baseline up to its top edge.
        int left = 0;
        int top = 0;
    };

    /// Null when the system does not have that family in that weight.
    static std::unique_ptr<FontFace> Open(const std::string& family, bool bold);
    ~FontFace();

    /// How far a character moves the pen at size 1. One that the face lacks is logged as an error, once.
    float Advance(char32_t code);

    Picture Render(char32_t code, int pixelSize);

private:
    struct Native;

    explicit FontFace(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace bellhop
