#pragma once

#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Painter.h"
#include "engine/platform/Display.h"
#include "engine/skeleton/Rig.h"

namespace bellhop {

/// A picture of captioned film strips, set like words on a page.
class FilmSheet {
public:
    FilmSheet(int frames, float zoom);

    void Add(const Rig& rig, const std::string& skin, const RigAnimation& animation, const std::string& caption);

    /// Everything that has been added.
    Bitmap Finish();

private:
    struct Piece {
        const Sprite* sprite;
        PlacedBone bone;
    };

    /// The pieces of one pose, from back to front.
    using Frame = std::vector<Piece>;

    std::vector<Frame> Shoot(const Rig& rig, const std::string& skin, const RigAnimation& animation) const;
    /// The bottom-left corner of free room of that size.
    Vec2 Reserve(Vec2 size);
    void BeginPage();
    void EndPage();

    int frames_;
    float zoom_;
    Display display_;
    Painter painter_;
    std::vector<Bitmap> pages_;
    /// Measured from the page's top-left corner.
    Vec2 pen_;
    float rowHeight_ = 0;
};

}  // namespace bellhop
