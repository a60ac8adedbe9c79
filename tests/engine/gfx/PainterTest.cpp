/*
 * Draws into a painter without a window and inspects the batches of triangles it gathers. Summed
 * area and outer bounds together describe a shape: overlaps make the area too large, gaps make it
 * too small, and a misplaced piece moves the bounds. Batch counts show what was merged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/AtlasPage.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Sprite.h"

namespace bellhop {
namespace {

struct Coverage {
    float area = 0;
    // The bounds start inside out, so the first corner included replaces both ends.
    Rect bounds{{1e6F, 1e6F}, {-1e6F, -1e6F}};
};

Coverage CoverageOf(const Painter& painter) {
    Coverage coverage;
    for (const Batch& batch : painter.Batches()) {
        for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return batch.vertices[batch.indices[i + n]].position; };
            // Half the determinant of two edges is a triangle's area; the absolute value makes the
            // winding irrelevant.
            coverage.area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
            coverage.bounds = coverage.bounds.Including(corner(0)).Including(corner(1)).Including(corner(2));
        }
    }
    return coverage;
}

void ExpectCovers(const Painter& painter, float area, const Rect& bounds) {
    const Coverage coverage = CoverageOf(painter);
    EXPECT_NEAR(coverage.area, area, 1);
    EXPECT_NEAR(Distance(coverage.bounds.min, bounds.min), 0, 0.01);
    EXPECT_NEAR(Distance(coverage.bounds.max, bounds.max), 0, 0.01);
}

constexpr Rect kSquare{{100, 100}, {200, 200}};

TEST(PainterTest, FillsCoverTheirShareFromTheirOrigin) {
    // The y axis points up, so a fill from the top covers 170 to 200. Radial amounts are multiples
    // of an eighth because only there does a share of the angle equal the same share of a square's
    // area. The last case reaches every side, leaving the area of 8750 to prove it.
    const struct {
        Fill fill;
        Rect bounds;
    } cases[] = {
        {{FillMethod::Horizontal, FillOrigin::Left, 0.3F}, {{100, 100}, {130, 200}}},
        {{FillMethod::Horizontal, FillOrigin::Right, 0.3F}, {{170, 100}, {200, 200}}},
        {{FillMethod::Vertical, FillOrigin::Top, 0.3F}, {{100, 170}, {200, 200}}},
        {{FillMethod::Radial, FillOrigin::Top, 0.25F, true}, {{150, 150}, {200, 200}}},
        {{FillMethod::Radial, FillOrigin::Top, 0.25F, false}, {{100, 150}, {150, 200}}},
        {{FillMethod::Radial, FillOrigin::Bottom, 0.5F, true}, {{100, 100}, {150, 200}}},
        {{FillMethod::Radial, FillOrigin::Left, 0.875F, false}, kSquare},
    };
    for (const auto& [fill, bounds] : cases) {
        SCOPED_TRACE(testing::Message() << bounds.min.x << "," << bounds.min.y << " by " << fill.amount);
        Painter painter;
        painter.DrawRect({}, kSquare, {.fill = fill});
        ExpectCovers(painter, fill.amount * 100 * 100, bounds);
    }
}

TEST(PainterTest, SlicesAndTilesCoverExactlyTheRectangle) {
    AtlasPage page("unused.png", 64, 64);
    Sprite sprite;
    sprite.size = {160, 30};
    // Left and right borders add up to 140 in a square 100 wide, so they have to shrink or the
    // pieces would overlap.
    sprite.border = {70, 10, 70, 10};  // Wider than the square.
    sprite.page = &page;
    sprite.texels = {0, 0, 64, 64};
    for (const SpriteMode mode : {SpriteMode::Sliced, SpriteMode::Tiled}) {
        Painter painter;
        painter.DrawSprite(sprite, {}, kSquare, {.mode = mode});
        ExpectCovers(painter, 100 * 100, kSquare);
    }
}

TEST(PainterTest, ClipsNestAndCostNoDrawCall) {
    Painter painter;
    painter.PushClip({{0, 0}, {150, 1000}});
    painter.PushClip({{0, 180}, {1000, 1000}});
    painter.DrawRect({}, kSquare, {});
    // Nested clips intersect: x ends at 150 and y begins at 180, leaving 50 by 20.
    ExpectCovers(painter, 50 * 20, {{100, 180}, {150, 200}});
    painter.PopClip();
    painter.PopClip();
    painter.DrawRect({}, kSquare, {});
    // This lands at x from -200 to -100 and adds neither area nor a draw call, despite its
    // different blend mode.
    painter.DrawRect({.origin = {-300, 0}}, kSquare, {.blend = BlendMode::Additive});
    ExpectCovers(painter, 50 * 20 + 100 * 100, kSquare);
    EXPECT_EQ(painter.DrawCalls(), 1);
}

TEST(PainterTest, BatchesMergeUnlessThatWouldChangeWhatIsOnTop) {
    AtlasPage text("unused.png", 8, 8);
    Painter painter;
    // Columns are 300 apart and 100 wide, so a later rectangle touches no earlier text and can
    // join the first batch. That gives 2 draw calls instead of 10.
    for (float x = 0; x < 1500; x += 300) {
        painter.DrawRect({.origin = {x, 0}}, kSquare, {});
        painter.DrawTexels(text, {0, 0, 8, 8}, {.origin = {x, 0}}, kSquare, kWhite);
    }
    EXPECT_EQ(painter.DrawCalls(), 2);

    // Now the rectangle starts at 190 and overlaps the corner of the first text, which ends at
    // 200. Joining the first batch would put it underneath, so it needs a third.
    painter.DrawRect({.origin = {90, 90}}, kSquare, {});
    ASSERT_EQ(painter.DrawCalls(), 3);
    EXPECT_EQ(painter.Batches()[2].texture, nullptr);
}

}  // namespace
}  // namespace bellhop
