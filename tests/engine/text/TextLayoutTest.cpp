/*
 * Lays out short texts and checks the resulting glyphs, boxes and carets by number, so line
 * breaking, tags, links, shrinking and caret lookup are tested without drawing. Points are in the
 * layout's own space, where y grows upward and the first line has the highest y. The last test
 * also sends a layout through TextPainter, which must be kept between draws because its result
 * depends on the scale drawn before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Painter.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

namespace bellhop {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    /// The characters shown, with a bar wherever a new line starts.
    static std::string Lines(const TextLayout& layout) {
        // The baseline starts at the first glyph, so the text must produce at least one. The
        // exchange hands back the previous pen height while storing the current one, so a bar
        // appears exactly where the two differ.
        std::u32string shown;
        float baseline = layout.Glyphs().front().pen.y;
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            shown += std::exchange(baseline, glyph.pen.y) == glyph.pen.y ? U"" : U"|";
            shown += glyph.code;
        }
        return EncodeUtf8(shown);
    }

    /// Room for four Chinese characters a line.
    static constexpr Vec2 kBox{160, 200};
    // With shrinking off, text that is too wide has to wrap, which the line-break cases rely on.
    static constexpr TextStyle kPlain{.align = TextAlign::TopLeft, .shrink = false};
    Fonts fonts;
};

TEST_F(TextLayoutTest, BreaksLinesByTheRulesOfChineseAndEnglish) {
    // From 1200 on, the last line of a paragraph never holds one character alone, with or without its punctuation.
    const std::pair<const char*, const char*> cases[] = {
        {"欢迎来到酒店", "欢迎来到|酒店"},      {"欢迎光临，请进", "欢迎光|临，请进"},
        {"请阅读《协议》", "请阅读|《协议》"},  {"共获得1200金币", "共获得|1200|金币"},
        {"go to hotel", "go to |hotel"},        {"go to\u00A0bed", "go |to\u00A0bed"},
        {"一\r\n\n二", "一\n|\n|二"},           {"123456789", "123456|789"},
        {"一二三四五", "一二三|四五"},          {"您有未到账的购买吗？", "您有未到|账的购|买吗？"},
        {"一二三四五\n六", "一二三|四五\n|六"}, {"一二三四五六七八九", "一二三四|五六七|八九"},
    };
    // Four characters of size 40 fill the width of 160, yet 一二三四五 breaks after three, so that 五
    // does not stand alone. A line break stays as a glyph at the end of its line, and \r\n leaves
    // just the \n.
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(TextLayout(text, kPlain, kBox)), lines);
    }
}

TEST_F(TextLayoutTest, TagsNestAndAnythingElseStaysText) {
    const TextLayout layout("<color=red>a<size=20><color=#00ff00>b</color>c</size></color>d", kPlain, {});
    ASSERT_EQ(Lines(layout), "abcd");
    const auto& glyphs = layout.Glyphs();
    EXPECT_EQ(glyphs[1].color, Color::Hex(0x00FF00));
    EXPECT_EQ(glyphs[2].color, glyphs[0].color);
    EXPECT_EQ(glyphs[2].size, 20);
    // Past the outermost closing tag the glyph has no colour of its own, and the size is back at
    // 40.
    EXPECT_EQ(glyphs[3].color, std::nullopt);
    EXPECT_EQ(glyphs[3].size, 40);

    for (const char* text : {"1<2>0", "<color=nope>x</color>", "<size=-3>", "<a href=a b>", "a<", "<>"}) {
        EXPECT_EQ(Lines(TextLayout(text, kPlain, {})), text);
    }
    EXPECT_EQ(Lines(TextLayout("<b>x</b>", {.rich = false}, {})), "<b>x</b>");
}

TEST_F(TextLayoutTest, AWrappedLinkIsHitOnBothLines) {
    // The lines are 请读用户 and 协议和政, so the first link covers x 80 to 160 above and 0 to 80 below.
    const TextLayout layout("请读<a href=terms>用户协议</a>和<a href=privacy>政</a>", kPlain, kBox);
    EXPECT_EQ(layout.Links().at(0).boxes.size(), 2U);
    EXPECT_EQ(layout.LinkAt({60, 175}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({100, 175}), "terms");
    EXPECT_EQ(layout.LinkAt({20, 125}), "terms");
    EXPECT_EQ(layout.LinkAt({100, 125}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({140, 125}), "privacy");
}

TEST_F(TextLayoutTest, ShrinksOnlyWhatWouldSpill) {
    const char* text = "欢迎来到铃铛酒店，祝您愉快";
    EXPECT_EQ(TextLayout(text, {}, TextLayout::Measure(text, {})).Scale(), 1);
    EXPECT_EQ(TextLayout(text, {}, {160, TextLayout::Measure(text, {}, 160).y}).Scale(), 1);

    const TextLayout squeezed(text, {}, {160, 60});
    EXPECT_GT(squeezed.Scale(), 0.5F);
    for (const TextLayout::Glyph& glyph : squeezed.Glyphs()) {
        EXPECT_TRUE((Rect{{}, {160, 60}}.Contains(glyph.pen)));
        EXPECT_LE(glyph.cell.max.x, 160.1F);
    }
    // Six digits fit at full size, so eight share a line by shrinking, although the box is high
    // enough for a second line.
    EXPECT_EQ(TextLayout("12345678", {}, kBox).LineCount(), 1);
}

TEST_F(TextLayoutTest, EveryCaretIsFoundWhereItIsShown) {
    const TextLayout layout("铃铛ab酒店\n", kPlain, kBox);
    // There is one more caret than glyphs: the last index stands after the final line break.
    for (std::size_t index = 0; index <= layout.Glyphs().size(); ++index) {
        EXPECT_EQ(layout.CaretNear(layout.Caret(index).Center() + Vec2{3, 5}), index);
    }
    EXPECT_EQ(TextLayout("", {}, kBox).Caret(0).Center(), kBox / 2);
}

TEST_F(TextLayoutTest, AMissingGlyphIsReportedOnce) {
    LogCapture log;
    TextLayout::Measure("铃\U0001F6CE\n\U0001F6CE", {});
    EXPECT_EQ(log.Errors().size(), 1U);
    EXPECT_TRUE(log.Contains("U+1F6CE"));
}

TEST_F(TextLayoutTest, AGrowingTextUsesFewGlyphsAndComesToRestOnWholePixels) {
    const TextLayout layout("铃", {}, {});
    Painter painter;
    TextPainter text;
    const auto draw = [&](float scale) {
        painter.Begin(2);
        text.Draw(painter, layout, Affine::Compose({500.3F, 500.3F}, 0, {scale, scale}), {});
        return painter.Batches().front().vertices.front();
    };
    std::set<std::pair<float, float>> pictures;
    for (float scale = 0.2F; scale < 1.1F; scale += 0.01F) {
        const Vec2 uv = draw(scale).uv;
        pictures.emplace(uv.x, uv.y);
    }
    EXPECT_LE(pictures.size(), 3U);

    // The first draw still changes the scale; the second repeats it, so the text is at rest.
    // Unrounded, 500.3 at two pixels per point would be 1000.6.
    draw(1.13F);
    const float pixel = draw(1.13F).position.x * 2;
    EXPECT_FLOAT_EQ(pixel, std::round(pixel));
}

}  // namespace
}  // namespace bellhop
