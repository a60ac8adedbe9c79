/*
 * Plays the hotel map from end to end: unlocking a hotel, browsing the pages, collecting profit
 * and switching hotels. The scripts drive the real windows through TravelTest, and the checks then
 * read the game's own state, often after a restart to show that it was saved. Rows are replaced
 * before the first script, so the game starts with them and the amounts do not hang on the shipped
 * tables.
 */
#include <fmt/format.h>

#include <functional>

#include "level/inventory/ItemComponent.h"
#include "platform/sdk/QEVSDKCallBack.h"
#include "tests/support/TravelTest.h"

namespace bellhop {
namespace {

class ChapterWinTest : public TravelTest {
protected:
    void OpenMap() { Play("hub\ntap MainWin/btnChapter\nuntil ChapterWin"); }
    static int Selected() { return Progress().profits.selectHotelId; }
};

TEST_F(ChapterWinTest, WinningTheRequirementPaysItsPackOnceAndOpensTheNextHotel) {
    ReplaceRow("giftpack.csv", "unlock12", "unlock12,\"1002,10\",\"5,100\",");
    Play("start-level 11120 90000\nplay-level");
    // Read after the win but before the unlock window, so the 100 tickets expected below must come
    // from the unlock and not from the level.
    const int tickets = ItemComponent::Instance().SpurLevelTiket();
    Play(R"(
        tap FightResultWin/btnNext
        tap HotelUnlockWin/btnGo
        tap DisplayItemWin/btnClose
        tap ChapterWin/Hotel#1
        text ChapterWin/txtLevelProgress 1/20
        tap ChapterWin/btnExit
    )");
    SwitchHotel(driver, 12);
    ExpectAtRest(WinName::Main, 12);
    EXPECT_EQ(Progress().CurLevel(), 12101);
    SwitchHotel(driver, 11);
    ExpectAtRest(WinName::Main, 11);
    // The restart would show a second payment: the count has to be 100 higher, not 200.
    Play("restart\nhub");
    EXPECT_EQ(ItemComponent::Instance().SpurLevelTiket(), tickets + 100);
}

TEST_F(ChapterWinTest, AnUnlockThatAKillOrAReissueKeepsFromShowingIsPaidOnceLater) {
    ReplaceRow("giftpack.csv", "unlock12", "unlock12,\"1002,10\",\"5,100\",");
    struct Case {
        const char* name;
        std::function<void(GameDriver&)> interrupt;
    };
    const Case cases[] = {
        {"a kill on the result window", [](GameDriver& game) { game.Kill(); }},
        {"a purchase to reissue first",
         [](GameDriver& game) {
             // The purchase arrives while the result window is still open, so its own windows come
             // next and the unlock has to wait for a later start.
             QEVSDKCallBack::Instance().Receive("OnHistoryPayBack", R"({"historyPays":["2"]})");
             game.Tap("FightResultWin/btnNext");
             game.Tap("SurePopWin/btnSure");
             game.Tap("DisplayItemWin/btnClose");
             game.Wait(2);
             EXPECT_FALSE(WindowMgr::Instance().HasShow(WinName::HotelUnlock));
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets its own profile; in a shared one the second would find the hotel already
        // unlocked and paid.
        const ScratchFolder profile;
        driver.Options().engine.profile = profile.Path();
        Play("start-level 11120 90000\nplay-level\nuntil FightResultWin");
        const int tickets = ItemComponent::Instance().SpurLevelTiket();
        test.interrupt(driver);
        Play(
            "restart\nuntil HotelUnlockWin 30\ntap HotelUnlockWin/btnGo\ntap DisplayItemWin/btnClose\nuntil "
            "ChapterWin");
        EXPECT_EQ(ItemComponent::Instance().SpurLevelTiket(), tickets + 100);
        Play("restart\nhub\nwait 2");
        EXPECT_FALSE(WindowMgr::Instance().HasShow(WinName::HotelUnlock));
        EXPECT_EQ(ItemComponent::Instance().SpurLevelTiket(), tickets + 100);
        // Stops the game before its profile folder goes out of scope.
        driver.Kill();
    }
}

TEST_F(ChapterWinTest, AnUnlockWithoutAPackShowsTheHotelAndGoesStraightToTheMap) {
    // With this row a single win brings up the unlock, far short of the twenty levels, so the map
    // shows 2/20 and no done mark. No DisplayItemWin stands between btnGo and the map, unlike in
    // the tests with a pack.
    ReplaceRow("chapter.csv", "11",
               R"(11,11101,20211,hotel_11,hotel_11,"2,2,3,15,20,20","8,6,4.2,4","1,1",3,"21101,21105",,1001,)");
    Play(R"(
        play-level
        tap FightResultWin/btnNext
        see HotelUnlockWin/hotelImage
        gone HotelUnlockWin/backBorad 0
        tap HotelUnlockWin/btnGo
        until ChapterWin
        text ChapterWin/txtLevelProgress 2/20
        see ChapterWin/objSign
        gone ChapterWin/txtDone 0
    )");
}

TEST_F(ChapterWinTest, OnlyOpenHotelsCanBeEnteredAndBrowsingChangesNothing) {
    // The last two digits of the progress are the level, so 11115 shows as 15/20. The 321 gold
    // belongs to the first page; the next one has its own and shows 0.
    Play("set chapterprogress_11 11115\nset gold 321");
    OpenMap();
    Play(R"(
        text ChapterWin/txtLevelProgress 15/20
        gone ChapterWin/btnLeft 0
        gone ChapterWin/btnLastChapter 0
        tap ChapterWin/Hotel#1
        text ChapterWin/txtLevelProgress 尚未开业
        gone ChapterWin/objProfit 0
        wait 0.5
        tap ChapterWin/Hotel#1
        see *=先把海风小栈
        tap ChapterWin/btnNextChapter
        text ChapterWin/txtGold 0
        gone ChapterWin/btnNextChapter 0
        tap ChapterWin/btnRight
        gone ChapterWin/btnRight 0
        wait 1
        tap ChapterWin/Hotel#1
        see *=还在建造中
    )");
    // Four hotels fill the first page, which leaves hotel 15 and the building site for this one.
    EXPECT_EQ(FindNodes("ChapterWin/ChapterHotel").size(), 2U);
    Play("tap ChapterWin/btnExit\ntext MainWin/goldCoinsNum 321");
    ExpectAtRest(WinName::Main, 11);

    // Confirming the hotel that is already loaded just leads back.
    const Node* loaded = LevelMgr::Instance().curLevelObj;
    OpenMap();
    Play("tap ChapterWin/Hotel#0");
    ExpectAtRest(WinName::Main, 11);
    // The same node is still in place, so the hotel was not loaded again.
    EXPECT_TRUE(LevelMgr::Instance().curLevelObj == loaded);
}

TEST_F(ChapterWinTest, AFullLastPageGetsTheBuildingSiteAsAFifthSlot) {
    // Without hotel 15 the four others fill the only page, so the building site joins them as a
    // fifth slot instead of getting a page to itself.
    ReplaceRow("chapter.csv", "15", "");
    Play("set chapterprogress_11 11115");
    OpenMap();
    EXPECT_EQ(FindNodes("ChapterWin/ChapterHotel").size(), 5U);
    EXPECT_TRUE(FindNodes("ChapterWin/btnNextChapter").empty());
}

TEST_F(ChapterWinTest, ProfitIsPaidInThePagesGoldAndThenCountsDown) {
    // Each part is a hotel, its gold and its hours: hotel 15 pays 200 and then counts down from 8
    // hours, which two seconds later reads 07:59:58.
    ReplaceRow("global.csv", "1014", "1014,\"11,120,4|12,1,4|13,1,4|14,1,4|15,200,8\"");
    for (int hotel = 11; hotel < 15; ++hotel) {
        // 11121 is one past the twentieth level, which marks the hotel as done.
        Play(fmt::format("set chapterprogress_{0} {0}121", hotel));
    }
    Play("set chapterprogress_15 15103\nset gold 0");
    OpenMap();
    EXPECT_EQ(Selected(), 15);
    // The second tap on btnProfit falls in the countdown and pays nothing. The 120 of hotel 11
    // goes to the first page's gold, so the main window, still at hotel 15, ends with 200.
    Play(R"(
        text ChapterWin/txtProfit 200
        tap ChapterWin/btnProfit
        text ChapterWin/txtGold 200
        gone ChapterWin/objRedPoint 0
        text ChapterWin/txtProfit 07:59:58
        tap ChapterWin/btnProfit
        tap ChapterWin/btnLastChapter
        gone ChapterWin/txtLevelProgress 0
        see ChapterWin/txtDone 0
        tap ChapterWin/btnProfit
        text ChapterWin/txtGold 120
        tap ChapterWin/btnExit
        text MainWin/goldCoinsNum 200
    )");
    // The order crosses from one page to the other and back, each time from a different loaded
    // hotel.
    for (const int hotel : {13, 15, 14}) {
        SwitchHotel(driver, hotel);
        ExpectAtRest(WinName::Main, hotel);
    }
}

TEST_F(ChapterWinTest, AHotelThatFailsToLoadLeavesTheOldOnePlayable) {
    Play("include saves/spur");
    OpenMap();
    BreakHotel(11);
    // Steps from hotel 12 to the broken 11 and confirms it. The game has to come back to 12, and
    // the level played afterwards shows that it still works and was not just left on screen.
    Play("tap ChapterWin/btnLeft\nwait 0.5\ntap ChapterWin/Hotel#0");
    ExpectAtRest(WinName::Main, 12);
    Play("start-level\nplay-level 10");
}

}  // namespace
}  // namespace bellhop
