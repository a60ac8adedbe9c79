/*
 * Checks the gifts that levels pay at every fifth victory, and the hub bar that counts towards
 * them. Some tests skip victories and read the analytics, while others play levels through and
 * follow the reward window. The bar belongs to a group of gifts, and its length comes from the
 * chapter row. Granting and showing are separate steps, so items are compared at the victory and
 * again after the window closes.
 */
#include "engine/ui/Image.h"
#include "hub/main/MainWin.h"
#include "playtest/driver/Widgets.h"
#include "tests/support/EventTest.h"

namespace bellhop {
namespace {

using PassGiftTest = EventTest;

TEST_F(PassGiftTest, EveryFifthVictoryGrantsTheNextGiftOfTheHotel) {
    Play("include saves/early\nhub");
    SkipVictories(17);
    const std::string reports = AnalyticsText();
    for (const char* pack : {"pass11_5", "pass11_10", "pass11_15", "pass11_20"}) {
        EXPECT_THAT(reports, testing::HasSubstr(fmt::format("推关礼包_{}", pack)));
    }
    // The early save holds 180 gold and the four gifts add 800, which makes 980.
    EXPECT_EQ(Items().Gold(), 180 + 100 + 200 + 200 + 300);
}

TEST_F(PassGiftTest, EveryFifthLevelThatIsWonByTouchesShowsItsGiftAndNoOtherLevelDoes) {
    const struct {
        int level;
        std::string_view pack;
    } cases[] = {{11105, "pass11_5"}, {11106, ""}, {11114, ""}, {11115, "pass11_15"}, {11120, "pass11_20"}};
    // Counts the gift reports so far. The search resumes one past each hit, so a report counts
    // once; comparing before and after a level shows whether that level added one.
    const auto gifts = [this] {
        const std::string reports = AnalyticsText();
        int count = 0;
        for (std::size_t at = reports.find("推关礼包_"); at != std::string::npos;
             at = reports.find("推关礼包_", at + 1)) {
            ++count;
        }
        return count;
    };
    for (const auto& [level, pack] : cases) {
        SCOPED_TRACE(level);
        const int before = gifts();
        Play(fmt::format("start-level {} 5000\nplay-level", level));
        if (pack.empty()) {
            Reach(WinName::Main);
            // The wait gives a window time to turn up; the 0 then demands that it is absent at
            // that very moment.
            Play("wait 3\ngone PassLevelRewardWin 0");
            EXPECT_EQ(gifts(), before);
            continue;
        }
        Reach("PassLevelRewardWin");
        EXPECT_EQ(gifts(), before + 1);
        EXPECT_THAT(AnalyticsText(), testing::HasSubstr(fmt::format("推关礼包_{}", pack)));
        Play("tap PassLevelRewardWin/btnOk\ntap PassLevelRewardWin/btnClose\nuntil MainWin");
    }
}

TEST_F(PassGiftTest, AGroupsLastGiftIsUnwrappedAndTheBarGoesOnToTheNextGroup) {
    // Winning 11109 makes nine levels of ten, with the gift of the fifth already marked as
    // received.
    Play("start-level 11109 5000\nplay-level\nhub\ntext MainWin/txtProgress 9/10\nsee MainWin/min/received");
    Play("tap PassLevelRewardProgress/max\nsee *=通过第 10 关即可获得");
    // Seven fragments make the gift overflow the ten: 7 + 5 = 12 fills the bar once and leaves 2,
    // which is why the window shows 7/10 and then 2/10.
    Items().AddItemNum(3102, 7);
    const int boosters = Items().GetItemNum(2);

    // The gift is the player's from the victory on; the window only shows it.
    Play("start-level\nplay-level");
    EXPECT_EQ(Items().GetItemNum(2), boosters + 1);
    Reach("PassLevelRewardWin");
    // Read after the grant, so the equal count at the end proves that unwrapping and closing pay
    // nothing more.
    const int diamonds = Diamonds();
    Play(R"(tap PassLevelRewardWin/btnOk
            text objFragments/txtProgress 7/10
            text objFragments/txtProgress 2/10
            text objFragments/txtAddNum +0
            tap PassLevelRewardWin/btnClose
            hub
            text MainWin/txtProgress 0/10
            gone MainWin/min/received 0)");
    EXPECT_EQ(Diamonds(), diamonds);
}

TEST_F(PassGiftTest, ProgressBeyondTheShownGroupReadsTheGroupAgain) {
    Play("start-level 11109 5000\nplay-level\nhub");
    // Nine levels are done; five skipped and one played make 15. That is past the first group of
    // ten, so the bar must read 5/10 of the next.
    SkipVictories(5);
    Play("start-level\nplay-level\nhub\ntext MainWin/txtProgress 5/10\nsee MainWin/min/received");
}

TEST_F(PassGiftTest, TheBarGrowsATenthASecondWhateverTheGroupsLengthAndEndsAtTheProgress) {
    // The bar before the group separator ends at pass11_15, so this group is 15 levels long and a
    // tenth of the bar is no longer one level.
    ReplaceRow("chapter", R"(11,11120,20211,hotel_11,hotel_11,"2,2,3,15,20,20","8,6,4.2,4","1,1",3,"21101,21105",)"
                          R"("pass11_5,pass11_10,pass11_15|pass11_20",1001,unlock12)");
    StartAt(11103);
    const auto fill = [] { return FindNodes("MainWin/imgProgress").at(0)->Require<Image>()->fill.amount; };
    ASSERT_NEAR(fill(), 2.0 / 15, 1e-4);
    SkipVictories(2);
    // Two more victories move the target from 2/15 to 4/15, about 0.133 further. At 0.1 a second
    // that takes 1.3 seconds: the bar is still under way after one second and at rest after two
    // and a half.
    EXPECT_FALSE(WindowMgr::Instance().GetWindow<MainWin>(WinName::Main)->HasComplateProgress());
    Play("wait 1");
    EXPECT_NEAR(fill(), 2.0 / 15 + 0.1, 0.01);
    Play("wait 1.5\ntext MainWin/txtProgress 4/15");
    EXPECT_NEAR(fill(), 4.0 / 15, 1e-4);
}

TEST_F(PassGiftTest, AGiftThatWasNeverGrantedOpensNoWindow) {
    StartAt(11104);
    // The jump crosses a gift level without a victory, so there is progress to show but no gift.
    // The bar must settle at once, and clicks must not stay blocked by a window that does not
    // come.
    LevelCompontents::Instance().GmSkipLevel(1, 6);
    EXPECT_FALSE(WindowMgr::Instance().GetWindow<MainWin>(WinName::Main)->HasComplateProgress());
    Play("wait 4\ngone PassLevelRewardWin 0\ntext MainWin/txtProgress 5/10");
    EXPECT_TRUE(WindowMgr::Instance().CanClick());
}

}  // namespace
}  // namespace bellhop
