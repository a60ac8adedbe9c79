/*
 * Checks drawing at two levels. The first test swaps real graphics for witnesses that append their
 * node's name, which turns draw order into a string. The others render a scene offscreen, capture
 * the picture and read single pixels at world positions. For these the scene and camera must be
 * set up before Render, and At must come after it, since it reads the last captured picture
 * through the camera's current position.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/platform/Display.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/SceneRenderer.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/engine/gfx/BakedFolder.h"

namespace bellhop {
namespace {

/// Notes its node's name when it is drawn.
struct Witness : Graphic {
    explicit Witness(std::string& drawn) : drawn(drawn) {}
    void Draw(const DrawContext&) override { drawn += node().name; }

    std::string& drawn;
};

TEST(SceneRendererTest, DrawsTheWorldByOrderWithGroupsAsOneAndThenTheCanvasInTreeOrder) {
    Scene scene;
    std::string drawn;
    const auto add = [&](Node& parent, const char* name, int order) -> Node& {
        Node& node = parent.AddChild(name);
        node.Add<Witness>(drawn).order = order;
        return node;
    };
    Node& ui = scene.Root().AddChild("ui");
    ui.Add<Canvas>();
    // Under the canvas the tree decides: f comes before its child g despite orders 9 and -9, and
    // both follow the world although ui was added first.
    add(add(ui, "f", 9), "g", -9);
    add(scene.Root(), "d", 5);
    add(scene.Root(), "e", 5);
    Node& group = add(scene.Root(), "c", 100);
    // Among its neighbours the group counts as 2, between a at 1 and d at 5. The orders 100 and
    // -100 matter just inside it, where they put b before c.
    group.Add<SortingGroup>().order = 2;
    add(group, "b", -100);
    add(scene.Root(), "a", 1);
    // Order 0 would put x and y in front of a, so a missing check for inactive nodes or disabled
    // graphics would show up in the string.
    add(scene.Root(), "x", 0).SetActive(false);
    add(scene.Root(), "y", 0).Get<Witness>()->SetEnabled(false);

    Painter painter;
    SceneRenderer().Draw(painter);
    EXPECT_EQ(drawn, "abcdefg");
}

/// Looks at real pixels, in a window that is too wide for the screen.
class RenderedSceneTest : public testing::Test {
protected:
    RenderedSceneTest() { camera.background = Color::Hex(0x00FF00); }

    SpriteRenderer& AddSprite(const char* address, Vec2 position) {
        Node& node = scene.Root().AddChild(address);
        node.SetPosition(position);
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.sprite = library.Find(address);
        return renderer;
    }

    void Render() {
        Painter painter;
        SceneRenderer().Draw(painter, display.PixelsPerPoint());
        picture = display.Capture(painter);
    }

    Pixel At(Vec2 world) const {
        // Screen units are half a picture pixel, hence the division. Screen y grows upward while
        // picture rows count from the top: in a picture 540 rows high, a y of 0 reads row 539.
        const Vec2 pixel = camera.WorldToScreen(world) / 2;
        return picture.At(static_cast<int>(pixel.x), picture.Height() - 1 - static_cast<int>(pixel.y));
    }

    static constexpr Pixel kBackground{0, 255, 0, 255};
    // Members are built in this order: the library needs the baked path, and the camera is a
    // reference to a component inside the scene.
    BakedFolder baked;
    SpriteLibrary library{baked.path};
    Display display{{.width = 1200, .height = 540, .offscreen = true}};
    Scene scene;
    Camera& camera = scene.Root().AddChild("camera").Add<Camera>();
    Bitmap picture;
};

TEST_F(RenderedSceneTest, SpritesStandOnTheirPivotsWithTheirEffectsAndMasks) {
    camera.node().SetPosition({1, 1});
    AddSprite("flag", {-6, 0});
    AddSprite("flag", {-3, 0}).effect = SpriteEffect::Grey;
    AddSprite("flag", {0, 0}).effect = SpriteEffect::Outline;
    Node& maskNode = scene.Root().AddChild("mask");
    maskNode.SetPosition({3, 2});
    auto& mask = maskNode.Add<SpriteMask>();
    mask.size = {400, 200};
    // The mask applies to the node handed to it here. Of that flag the red upper part stays and
    // the blue lower part is cut away.
    mask.Cut(AddSprite("flag", {3, 0}).node());
    Render();

    // The window is 1200 wide but the picture 960, so the side bars are not part of it and column
    // 0 already shows the background.
    ASSERT_EQ(picture.Width(), 960);
    EXPECT_EQ(picture.At(0, 0), kBackground);
    EXPECT_EQ(At({-6, 1.5F}), BakedFolder::kRed);
    EXPECT_EQ(At({-6, 0.5F}), BakedFolder::kBlue);
    EXPECT_EQ(At({-6, -0.1F}), kBackground);
    EXPECT_EQ(At({-3, 1.5F}), (Pixel{76, 76, 76, 255}));
    EXPECT_EQ(At({0, 1.5F}), BakedFolder::kRed);
    // The background has no red at all, so a high value here means that something was drawn over
    // it.
    EXPECT_GT(At({1.03F, 1}).r, 240);
    EXPECT_EQ(At({3, 1.5F}), BakedFolder::kRed);
    EXPECT_EQ(At({3, 0.5F}), kBackground);
}

TEST_F(RenderedSceneTest, TheCanvasFadesAndClipsItsChildren) {
    Node& ui = scene.Root().AddChild("ui");
    ui.Add<Canvas>();
    Node& window = ui.AddChild("window");
    window.SetSize({200, 200});
    window.opacity = 0.5F;
    window.Add<RectMask>();
    Node& sheet = window.AddChild("sheet");
    sheet.SetSize({800, 800});
    sheet.Add<Image>().color = Color::Hex(0x000000);
    Render();

    // Black at the window's half opacity leaves about half of the green 255. The sheet is four
    // times as wide as the window, so without clipping it would also cover x 1.1.
    EXPECT_NEAR(At({0.9F, 0}).g, 127, 2);
    EXPECT_EQ(At({1.1F, 0}), kBackground);
}

TEST_F(RenderedSceneTest, FineArtDoesNotShimmerWhenDrawnSmall) {
    if (!display.DriverName().ends_with("opengl")) {
        GTEST_SKIP() << "mipmaps need OpenGL";
    }
    AddSprite("stripes", {}).node().SetScale(0.7F);
    Render();
    // Steps of 0.02 are about one picture pixel, so neighbouring pixels must all show the same
    // averaged grey rather than single stripes.
    for (float x = -0.15F; x < 0.15F; x += 0.02F) {
        EXPECT_NEAR(At({x, 0}).r, 128, 4);
    }
}

}  // namespace
}  // namespace bellhop
