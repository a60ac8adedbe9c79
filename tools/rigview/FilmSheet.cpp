/*
 * Lays out animations as captioned strips on screen-sized pages and joins the pages into one tall
 * picture. Add poses the rig through Shoot, sizes the strip, asks Reserve for room and draws
 * there. Reserve moves a pen along rows from the top down and changes pages when one is full, so a
 * page must be open from construction until Finish closes the last one.
 */
#include "tools/rigview/FilmSheet.h"

#include <algorithm>

#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Canvas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

namespace bellhop {
namespace {

constexpr float kCaptionHeight = 28;
constexpr float kGap = 8;
constexpr Color kPaper = Color::Hex(0xC9DDE3);
constexpr Color kInk = Color::Hex(0x4A2C2A);

}  // namespace

FilmSheet::FilmSheet(int frames, float zoom)
    : frames_(frames),
      zoom_(zoom),
      display_({"Rigs", static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y), true, false}) {
    BeginPage();
}

void FilmSheet::Add(const Rig& rig, const std::string& skin, const RigAnimation& animation,
                    const std::string& caption) {
    const std::vector<Frame> frames = Shoot(rig, skin, animation);
    Rect bounds;
    // One box around all frames gives the cells equal size, so the figure keeps its scale and its
    // movement shows from cell to cell.
    for (const Frame& frame : frames) {
        for (const Piece& piece : frame) {
            const Rect covered = piece.bone.transform.Apply(piece.sprite->Bounds());
            bounds = bounds.Including(covered.min).Including(covered.max);
        }
    }

    const TextStyle style{.size = 18, .align = TextAlign::BottomLeft};
    const auto count = static_cast<float>(frames.size());
    // The requested zoom is lowered until the whole strip fits on a page. The lower limit of 1
    // avoids dividing by zero when nothing was drawn.
    const float zoom = std::min({zoom_, (kScreenSize.x - kGap) / std::max(bounds.Width() * count, 1.0F),
                                 (kScreenSize.y - kCaptionHeight - kGap) / std::max(bounds.Height(), 1.0F)});
    const Vec2 cell = bounds.Size() * zoom;
    // A caption wider than its strip widens the reserved room, so the next strip does not run into
    // it.
    const float width = std::max(cell.x * count, TextLayout::Measure(caption, style).x);
    const Vec2 corner = Reserve({width + kGap, cell.y + kCaptionHeight + kGap});

    TextInk ink;
    ink.color = kInk;
    TextPainter().Draw(painter_, TextLayout(caption, style, {}), Affine::Compose(corner, 0, {1, 1}), ink);
    // Puts the lower left of the bounds just above the caption. With bounds.min.x -50, zoom 2 and
    // corner.x 8, the origin is at 108, and -50 lands on 108 - 100 = 8.
    Affine toScreen = Affine::Compose(corner + Vec2{0, kCaptionHeight} - bounds.min * zoom, 0, {zoom, zoom});
    for (const Frame& frame : frames) {
        for (const Piece& piece : frame) {
            Brush brush;
            brush.color = piece.bone.color;
            painter_.DrawSprite(*piece.sprite, toScreen * piece.bone.transform, brush);
        }
        toScreen.origin.x += cell.x;
    }
}

// Call it once, after the last Add: it closes the page and opens no new one. Closing adds a page
// even if nothing was drawn, so pages_.front() exists.
Bitmap FilmSheet::Finish() {
    EndPage();
    int height = 0;
    for (const Bitmap& page : pages_) {
        height += page.Height();
    }
    Bitmap sheet(pages_.front().Width(), height);
    int top = 0;
    for (const Bitmap& page : pages_) {
        sheet.Paste(page, 0, top);
        top += page.Height();
    }
    return sheet;
}

std::vector<FilmSheet::Frame> FilmSheet::Shoot(const Rig& rig, const std::string& skin,
                                               const RigAnimation& animation) const {
    const std::vector<std::string>& sprites = rig.skins.at(rig.skins.contains(skin) ? skin : "default");
    // An animation without length gets a single picture.
    std::vector<Frame> frames(animation.length > 0 ? static_cast<std::size_t>(frames_) : 1);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Pose pose = rig.setup;
        // Samples the middle of equal slices: five frames fall at 0.1, 0.3, 0.5, 0.7 and 0.9. Each
        // starts from the setup pose, so nothing carries over from the frame before.
        animation.Apply((static_cast<float>(i) + 0.5F) / static_cast<float>(frames.size()), rig.setup, pose);
        std::vector<PlacedBone> placed;
        rig.Place(pose, placed);
        for (const std::size_t index : rig.drawOrder) {
            const PlacedBone& bone = placed[index];
            if (bone.sprite == kEmptySlot) {
                continue;
            }
            if (const Sprite* sprite = SpriteLibrary::Get().Find(sprites[static_cast<std::size_t>(bone.sprite)])) {
                frames[i].push_back({sprite, bone});
            }
        }
    }
    return frames;
}

// The row is wrapped before the height is checked, because the new row decides whether the page is
// full. On a screen 1000 wide, a pen at 700 and a strip of 400 would wrap. The tests for a pen
// above 0 keep an oversized strip from leaving an empty row or page behind.
Vec2 FilmSheet::Reserve(Vec2 size) {
    if (pen_.x > 0 && pen_.x + size.x > kScreenSize.x) {
        pen_ = {0, pen_.y + std::exchange(rowHeight_, 0.0F)};
    }
    if (pen_.y > 0 && pen_.y + size.y > kScreenSize.y) {
        EndPage();
        BeginPage();
    }
    // The pen counts down from the top while drawing counts up from the bottom, hence the
    // subtraction.
    const Vec2 corner{pen_.x + kGap, kScreenSize.y - pen_.y - size.y};
    pen_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return corner;
}

void FilmSheet::BeginPage() {
    pen_ = {};
    rowHeight_ = 0;
    painter_.Begin(display_.PixelsPerPoint());
    Brush paper;
    paper.color = kPaper;
    painter_.DrawRect({}, {{}, kScreenSize}, paper);
}

void FilmSheet::EndPage() {
    const Bitmap page = display_.Capture(painter_);
    // Cuts off the unused paper below the last row, but keeps at least one pixel row for an empty
    // page.
    const int used = std::clamp(static_cast<int>(pen_.y + rowHeight_), 1, page.Height());
    pages_.push_back(page.Cropped({0, 0, page.Width(), used}));
}

}  // namespace bellhop
