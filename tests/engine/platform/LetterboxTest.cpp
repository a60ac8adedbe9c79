/*
 * Checks that the corners of the picture inside the bars map to the corners of the screen
 * rectangle.
 */
#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

namespace bellhop {
namespace {

TEST(LetterboxTest, WindowPointsMapToTheScreenBetweenTheBars) {
    // Window y runs downwards. At 2560x1080 the picture is 1920 wide, leaving bars of (2560 -
    // 1920) / 2 = 320; at 960x1000 it is 540 high, leaving 230.
    const struct {
        int width;
        int height;
        Vec2 bottomLeft;
        Vec2 topRight;
    } cases[] = {
        {960, 540, {0, 540}, {960, 0}},
        {2560, 1080, {320, 1080}, {2240, 0}},
        {960, 1000, {0, 770}, {960, 230}},
    };
    for (const auto& [width, height, bottomLeft, topRight] : cases) {
        const Letterbox letterbox = Letterbox::In(width, height);
        EXPECT_EQ(letterbox.ToScreen(bottomLeft), kScreenRect.min) << width << 'x' << height;
        EXPECT_EQ(letterbox.ToScreen(topRight), kScreenRect.max) << width << 'x' << height;
    }
}

}  // namespace
}  // namespace bellhop
