/*
 * Writes SVG sheets into a temporary folder, runs the baker program on them as a separate process,
 * and checks what it leaves behind: the JSON of the atlases, the decoded texels of their pages,
 * and the log. The tests call WriteSheet, then Bake, then the readers, in that order, because the
 * readers open files that a bake has to produce first. Bake also refreshes the log, so a message
 * has to be checked before the next run replaces it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace bellhop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

/// Runs the real baker on sheets in a temporary folder.
class BakerTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's with a unique suffix, so it needs a writable string that
        // ends in them.
        std::string folder = fs::temp_directory_path() / "bellhop-baker-XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        root_ = folder;
    }

    void TearDown() override { fs::remove_all(root_); }

    /// The body starts on line 2.
    void WriteSheet(const std::string& file, std::string_view body, std::string_view attributes = "") {
        // Sheets lie in subfolders such as A or parts, which an output stream does not create by
        // itself. Writing the same sheet again replaces its text, and the temporary stream closes
        // with the statement, so the baker finds the file complete.
        fs::create_directories((root_ / "art" / file).parent_path());
        std::ofstream(root_ / "art" / file) << "<svg " << attributes << ">\n" << body << "\n</svg>\n";
    }

    // A file that is missing or empty reads as an empty string, so a missing JSON file shows up as
    // a parse error in the caller.
    std::string Read(const std::string& file) const {
        std::ostringstream text;
        text << std::ifstream(root_ / file).rdbuf();
        return text.str();
    }

    bool Bake() {
        // The baker is expected in the same folder as the test binary, which Linux names through
        // /proc/self/exe.
        const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("bellhop-bake");
        // Running inside the temporary folder keeps the paths in messages relative, such as
        // art/A/a.svg:2. Both output streams go to the log, so faults and progress are read from
        // one place.
        const std::string command =
            fmt::format("cd '{}' && '{}' --art art --out out >log 2>&1", root_.string(), baker.string());
        const bool succeeded = std::system(command.c_str()) == 0;
        log_ = Read("log");
        return succeeded;
    }

    json Atlas() const { return json::parse(Read("out/Atlases/A.atlas")); }

    /// "rrggbbaa" at a place counted from the top left texel of a sprite of atlas A.
    std::string Texel(const std::string& address, int x, int y) const {
        // The sprite names its page by index, and its rect starts with its left and top texel on
        // that page. For a rect at 3,3, the place -2,-2 is texel 1,1 of the page, which is how a
        // test looks into the margin around a sprite.
        const json atlas = Atlas();
        const json& sprite = atlas.at("sprites").at(address);
        const std::string page =
            Read("out/Atlases/" + atlas["pages"][sprite["page"].get<int>()]["file"].get<std::string>());
        png_image image{.version = PNG_IMAGE_VERSION};
        EXPECT_TRUE(png_image_begin_read_from_memory(&image, page.data(), page.size()));
        // Beginning the read fills in the size and the format of the file. Setting RGBA before
        // finishing it makes libpng convert to four bytes a texel with straight alpha, in rows
        // without padding.
        image.format = PNG_FORMAT_RGBA;
        std::vector<std::array<uint8_t, 4>> texels(image.width * image.height);
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, texels.data(), 0, nullptr));
        const size_t index = (sprite["rect"][1].get<int>() + y) * image.width + sprite["rect"][0].get<int>() + x;
        return fmt::format("{:02x}", fmt::join(texels.at(index), ""));
    }

    fs::path root_;
    std::string log_;
};

// The prefix goes before an id but not before an explicit data-address. At a resolution of 0.5 the
// 40 units of the second sprite take 20 texels, while its size stays 40. Its origin lies 10 of 40
// units from the left and 10 of 40 from the bottom, hence the pivot of 0.25, 0.25.
TEST_F(BakerTest, DescribesSpritesAndKeepsTheirEdgesClean) {
    WriteSheet("A/a.svg", R"svg(
        <symbol id="inked" viewBox="0 0 20 20"><rect x="5" y="5" width="10" height="10" fill="#fff"/></symbol>
        <symbol data-address="Arts/bg.png" viewBox="-10 -30 40 40" data-pivot="origin" data-border="1,2,3,4"
                data-resolution="0.5">
          <rect x="-10" y="-30" width="20" height="40" fill="#f00" opacity=".6" stroke="none"/>
        </symbol>)svg",
               R"(data-prefix="ui/")");
    ASSERT_TRUE(Bake()) << log_;

    EXPECT_EQ(json::parse(Read("out/AtlasDatas.json")),
              R"({"datas":[{"name":"Atlases/A.atlas","sp":["Arts/bg.png","ui/inked"]}]})"_json);
    EXPECT_EQ(Atlas()["sprites"]["Arts/bg.png"],
              R"({"page":0,"rect":[3,3,20,20],"size":[40,40],"pivot":[0.25,0.25],"border":[1,2,3,4]})"_json);
    // The rect sets no stroke, so its left edge at x 5 shows the default outline instead of the
    // white fill.
    EXPECT_EQ(Texel("ui/inked", 5, 10), "4a2c2aff");
    // Opacity .6 of 255 is 153, or 99 in hex, and the red is not multiplied by it. The rect covers
    // the left 10 of the 20 texels, so x 11 lies in the empty half.
    EXPECT_EQ(Texel("Arts/bg.png", 5, 5), "ff000099") << "straight alpha";
    EXPECT_EQ(Texel("Arts/bg.png", 11, 5), "ff000000") << "colour bled into the transparent half";
    EXPECT_EQ(Texel("Arts/bg.png", -2, -2), "ff000099") << "edge extruded";
}

TEST_F(BakerTest, ComposesVariantsFromSharedParts) {
    // The raw string needs its own delimiter, because url(#plate) followed by a quote would end a
    // plain one. The gradient and the rect share the id "plate" without a clash, as url() looks
    // for a definition and href for a part.
    WriteSheet("parts/p.svg", R"svg(
        <variants id="dish" sauce="#000"><variant name="tea" sauce="#0f0"/><variant name="ink"/></variants>
        <defs>
          <linearGradient id="plate"><stop stop-color="var(--sauce)"/></linearGradient>
          <rect id="plate" width="4" height="4" fill="url(#plate)" stroke="none"/>
        </defs>)svg");
    // Two dishes at two levels make four sprites. Level 2 lays a second plate over the first, with
    // a fifth of white mixed in: 0.2 of 255 is 51, so black becomes 333333 and 00ff00 becomes
    // 33ff33.
    WriteSheet("A/dishes.svg", R"svg(
        <symbol id="{dish}-{level}" data-each="level=1..2" viewBox="0 0 4 4">
          <use href="#plate"/>
          <use href="#plate" data-if="level!=1" data-vars="sauce=mix({sauce}, #fff, .2)"/>
        </symbol>)svg",
               R"(data-each="dish")");
    // These sprites are built from other sprites, and the two ranges multiply to four more. The
    // ink dish is scaled from 4 to 8 units and moved to x 4, so texel 11,7 is its far corner.
    WriteSheet("A/needs.svg", R"svg(
        <symbol id="need-{a},{b}" data-each="a=1..2; b=1,2" viewBox="0 0 12 8">
          <use href="#tea-{a}"/>
          <use href="#ink-{b}" x="4" width="8" height="8"/>
        </symbol>)svg");
    ASSERT_TRUE(Bake()) << log_;

    EXPECT_EQ(Atlas()["sprites"].size(), 8u);
    EXPECT_EQ(Texel("need-1,2", 1, 1), "00ff00ff");
    EXPECT_EQ(Texel("need-1,2", 11, 7), "333333ff");
    EXPECT_EQ(Texel("need-2,1", 1, 1), "33ff33ff");
    EXPECT_EQ(Texel("need-2,1", 11, 7), "000000ff");
}

// A margin of 3 texels on every side turns 2400 by 10 into 2406 by 16, and 1100 by 1400 into 1106
// by 1406. Two of the large ones stacked are 2812 high. The symbols are empty, so their room comes
// from the viewBox alone.
TEST_F(BakerTest, SpillsOntoMorePagesAndGivesAHugeSpriteItsOwn) {
    WriteSheet("A/a.svg", R"svg(
        <symbol id="huge" viewBox="0 0 2400 10"/>
        <symbol id="large{n}" data-each="n=1..3" viewBox="0 0 1100 1400"/>)svg");
    ASSERT_TRUE(Bake()) << log_;

    // Two stack on a tall page; the third does not fit beside or below them.
    EXPECT_EQ(Atlas()["pages"], R"([{"file":"A_0.png","size":[2406,16]}, {"file":"A_1.png","size":[1106,2812]},
                                    {"file":"A_2.png","size":[1106,1406]}])"_json);
}

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    WriteSheet("parts/p.svg", R"(<defs><circle id="dot" r="9" fill="#f00"/></defs>)");
    WriteSheet("A/a.svg", R"(<symbol id="a" viewBox="0 0 4 4"><use href="#dot"/></symbol>)");
    WriteSheet("B/b.svg", R"(<symbol id="b" viewBox="0 0 4 4"/>)");
    ASSERT_TRUE(Bake()) << log_;
    // With nothing changed, a second run has nothing to report.
    ASSERT_TRUE(Bake());
    EXPECT_EQ(log_, "");

    // Atlas A uses the dot from this shared sheet and B does not, so only A is baked again. The
    // circle's radius of 9 covers the whole 4 by 4 view, which makes any texel show the new fill.
    WriteSheet("parts/p.svg", R"(<defs><circle id="dot" r="9" fill="#00f"/></defs>)");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(log_, "baked A\n");
    EXPECT_EQ(Texel("a", 0, 0), "0000ffff");

    // A page that has gone missing is baked again though its sheet is unchanged, and it has to
    // come out byte for byte the same.
    const std::string page = Read("out/Atlases/A_0.png");
    fs::remove(root_ / "out/Atlases/A_0.png");
    fs::remove_all(root_ / "art/B");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(Read("out/Atlases/A_0.png"), page);
    EXPECT_FALSE(fs::exists(root_ / "out/Atlases/B.atlas"));
    EXPECT_FALSE(fs::exists(root_ / "out/Atlases/B_0.png"));
    EXPECT_EQ(json::parse(Read("out/AtlasDatas.json"))["datas"].size(), 1u);
}

TEST_F(BakerTest, ReportsAFaultWithItsFileAndLine) {
    const auto drawing = [](std::string_view body) {
        return fmt::format("<symbol id='s' viewBox='0 0 4 4'>\n{}</symbol>", body);
    };
    // The borders of 3 and 3 add up to 6 in a view only 4 wide, and n=1..2 repeats the address "s"
    // because the id does not contain {n}.
    const std::pair<std::string, std::string> faults[] = {
        {drawing("<g>"), "b.svg:3: Start-end tags mismatch"},
        {drawing("<use href='#gone'/>"), R"(b.svg:3: there is no part or sprite "gone")"},
        {drawing("<rect fill='url(#gone)'/>"), R"(b.svg:3: there is no definition "gone")"},
        {drawing("<rect fill='{skin}'/>"), R"(b.svg:3: variable "skin" is not set)"},
        {drawing("<rect fill='mix(red, #fff, .5)'/>"), R"(b.svg:3: "red" is not a #rgb)"},
        {drawing("<use href='#s'/>"), "the drawing contains itself"},
        {drawing("<g data-vars='look=bob'/><variants id='look'/>"), R"(b.svg:3 have no "bob")"},
        {"<symbol id='s' viewBox='0 0 4'/>", "b.svg:2: expected 4 numbers"},
        {"<symbol id='s' viewBox='0 0 4 4' data-border='3,0,3,0'/>", "b.svg:2: the border is larger"},
        {"<symbol id='s' viewBox='0 0 4 4' data-each='n=1..2'/>", R"(b.svg:2: address "s" is already used)"},
        {"<symbol id='a' viewBox='0 0 4 4'/>", R"(b.svg:2: address "a" is already used at art/A/a.svg:2)"},
    };
    // This sheet stays valid throughout; it holds the address "a" that the last case collides with
    // from another atlas.
    WriteSheet("A/a.svg", "<symbol id='a' viewBox='0 0 4 4'/>");
    for (const auto& [body, message] : faults) {
        WriteSheet("B/b.svg", body);
        EXPECT_FALSE(Bake()) << body;
        EXPECT_THAT(log_, HasSubstr(message));
    }
}

}  // namespace
}  // namespace bellhop
