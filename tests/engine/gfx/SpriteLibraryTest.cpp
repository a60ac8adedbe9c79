/*
 * Checks when a sprite library decodes its atlas pages and how it reports damaged files. Both
 * tests work on a newly baked folder, and the second also captures the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "tests/engine/gfx/BakedFolder.h"

namespace bellhop {
namespace {

TEST(SpriteLibraryTest, PagesAreDecodedOnlyWhileADisplayNeedsThem) {
    const BakedFolder baked;
    SpriteLibrary library(baked.path);
    const Sprite* flag = library.Find("flag");
    ASSERT_NE(flag, nullptr);
    AtlasPage& page = *library.FindAtlas("Atlases/A.atlas")->Pages().front();

    // Drawing leaves a page undecoded if its pixels are not there yet, whereas Pixels() decodes on
    // the spot.
    Painter().DrawSprite(*flag, {}, {.effect = SpriteEffect::Grey});
    EXPECT_FALSE(page.IsDecoded());

    EXPECT_EQ(page.Pixels().At(10, 10), BakedFolder::kRed);
    for (int frame = 0; frame < 100; ++frame) {
        library.DropIdlePixels();
    }
    EXPECT_FALSE(page.IsDecoded());
    page.Preload();
    EXPECT_EQ(page.Pixels().At(10, 50), BakedFolder::kBlue);
}

TEST(SpriteLibraryTest, DamagedFilesAreNamedOnceAndSpoilNothingElse) {
    const BakedFolder baked;
    LogCapture log;
    SpriteLibrary library(baked.path);
    EXPECT_EQ(library.Find("unknown"), nullptr);
    EXPECT_EQ(library.Find("lost"), nullptr);
    EXPECT_EQ(library.Find("lost"), nullptr);
    EXPECT_TRUE(log.Contains("Bad.atlas"));

    // Eighty bytes still hold a PNG's signature and size header, so the width is known although
    // the image data is cut off.
    std::filesystem::resize_file(baked.path / "Atlases/A_0.png", 80);
    Texture& page = *library.Find("flag")->page;
    page.Preload();
    EXPECT_EQ(page.Pixels().Width(), 128);
    EXPECT_TRUE(log.Contains("A_0.png"));
    // One error per damaged file: the second lookup of "lost" adds none.
    EXPECT_EQ(log.Errors().size(), 2U);
}

}  // namespace
}  // namespace bellhop
