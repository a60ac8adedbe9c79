/*
 * Plays the spur road, a second series of levels shown as a wheel of numbers, from the hub through
 * the levels and back. A level number holds the hotel in its first two digits, so 11508 is the
 * eighth spur level of hotel 11. The map can belong to another hotel than the hub, so opening and
 * leaving it may mean travelling, and ExpectAtRest checks the window and the hotel after each
 * journey. The tests also follow the tickets, packs and fallbacks that a played level brings.
 */
#include <fmt/format.h>

#include "hub/spur/SpurScroll.h"
#include "level/inventory/ItemComponent.h"
#include "tests/support/TravelTest.h"

namespace bellhop {
namespace {

class SpurLevelWinTest : public TravelTest {
protected:
    SpurLevelWinTest() { Play("include saves/spur"); }

    // Sets the saved level before going through the hub, so that the map is opened afresh and
    // shows the new level.
    void OpenMapAt(int level) {
        Play(fmt::format("set spurlevel {}\nhub\ntap MainWin/btnSpurLevel\nuntil SpurLevelWin", level));
    }

    void StartLevel() { Play("tap SpurLevelWin/btnLevelInfo\ntap SpurLevelStartWin/btnEasy"); }

    // Ends with the tap that leaves the result window, so the pack and the upgrade offer may still
    // be on their way when this returns.
    void Win(int level) { Play(fmt::format("start-level {} 90000\nplay-level\ntap FightResultWin/btnNext", level)); }

    static float WheelAngle() { return FindNodes("SpurLevelWin/ScrollView").at(0)->Get<SpurScroll>()->Angle(); }
    static int Tickets() { return ItemComponent::Instance().SpurLevelTiket(); }
};

TEST_F(SpurLevelWinTest, SwitchingRoadsBackAndForthLeavesNothingBlocked) {
    Play("hub");
    for (int round = 0; round < 2; ++round) {
        Play("tap MainWin/btnSpurLevel");
        ExpectAtRest(WinName::SpurLevel, 11);
        Play("tap SpurLevelWin/btnExit");
        ExpectAtRest(WinName::Main, 12);
    }
    // With the hub moved to hotel 11, map and hub share one hotel, and leaving the map has to stay
    // there.
    SwitchHotel(driver, 11);
    Play("tap MainWin/btnSpurLevel");
    ExpectAtRest(WinName::SpurLevel, 11);
    Play("tap SpurLevelWin/btnExit");
    ExpectAtRest(WinName::Main, 11);
    // The main road's own progress in hotel 11 is untouched by the visits to its spur road.
    EXPECT_EQ(Progress().CurLevel(), 11121);
}

TEST_F(SpurLevelWinTest, ASpurHotelThatFailsToLoadLeavesThePlayerOnTheMainRoad) {
    Play("hub");
    // The hub is at hotel 12, so the map needs hotel 11, which now cannot be loaded. The player
    // must end up back in hotel 12 instead of between the two.
    BreakHotel(11);
    Play("tap MainWin/btnSpurLevel\nuntil ChapterChangeWin");
    ExpectAtRest(WinName::Main, 12);
}

TEST_F(SpurLevelWinTest, ALossFallsBackUnlessAtACheckpointOrAfterAVideo) {
    struct Case {
        int level;
        std::string_view wayOut;
        int levelAfter;
        // Change of the wheel's angle from before the level to after it. It is listed apart from
        // levelAfter, because with the video the level stays at 11508 and the wheel still ends 0.7
        // lower.
        float turn;
    };
    // Leaving from the pause window counts as a loss. The exit window names the level the player
    // will fall back to, here 7, before the choice is final.
    constexpr std::string_view kQuit =
        "play-level 2\ntap FightWin/btnPause\ntap FightPauseWin/btnExit\ntext SpurLevelExitWin/txtLevel 7\n"
        "tap SpurLevelExitWin/btnExit";
    // Level 11506 is the checkpoint: its loss costs no level, so no video is offered there.
    const Case cases[] = {
        {11508, "tap SpurLevelFailWin/btnCloseRePlay 200", 11507, -0.7F},
        {11508, "tap SpurLevelFailWin/btnAd 200", 11508, -0.7F},
        {11506, "until SpurLevelFailWin 200\ngone SpurLevelFailWin/btnAd 0\ntap SpurLevelFailWin/btnExit", 11506, 0},
        {11508, kQuit, 11507, -0.7F},
    };
    Play("host playRewardVideo ok");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.wayOut);
        OpenMapAt(test.level);
        // Read after the map has opened and before the level starts, because starting takes the
        // ticket.
        const int tickets = Tickets();
        const int energy = ItemComponent::Instance().Energy();
        const float angle = WheelAngle();
        StartLevel();
        Play(test.wayOut);
        ExpectAtRest(WinName::SpurLevel, 11);
        Play(fmt::format("expect spurlevel {}", test.levelAfter));
        EXPECT_EQ(TextAt("SpurLevelWin/txtCurrentLevel"), std::to_string(test.levelAfter - 11500));
        // The cells of the wheel count from zero: level 11507 is shown as 7 and sits in the node
        // level6.
        EXPECT_EQ(FindNodes(fmt::format("level{}/curTip", test.levelAfter - 11501)).size(), 1U);
        EXPECT_NEAR(WheelAngle() - angle, test.turn, 0.01);
        // Each way out costs one ticket and no energy, the video included.
        EXPECT_EQ(Tickets(), tickets - 1);
        EXPECT_EQ(ItemComponent::Instance().Energy(), energy);
    }
}

TEST_F(SpurLevelWinTest, TicketsAreNeededAndComeFromDiamondsVideosAndTheNextDay) {
    // The row sets the price of a ticket, 40 diamonds, and the most that can be held, 3. The
    // save's 45 diamonds therefore buy one ticket and leave 5.
    ReplaceRow("global.csv", "1058", "1058,\"40,3\"");
    // The refill is marked as already done on the day the test plays, so the map opens with no
    // tickets and the player has to get them.
    Play("set commonitem_10 0\nset spurleveltickettime 20260305080000\nhost playRewardVideo fail");
    OpenMapAt(11501);
    StartLevel();
    Play(R"(
        tap SpurLevelTicketWin/btnFree
        wait 6
        expect commonitem_10 0
        tap SpurLevelTicketWin/btnShop
        text SpurLevelWin/txtSpurTicket 1/3
        expect diamonds 5
        # Short of diamonds: to the store and back.
        tap SpurLevelTicketWin/btnShop
        tap StoreWin/btnClose
        host playRewardVideo ok
        tap SpurLevelTicketWin/btnFree
        text SpurLevelWin/txtSpurTicket 2/3
        tap SpurLevelTicketWin/btnFree
        text SpurLevelWin/txtSpurTicket 已满
        gone SpurLevelTicketWin
        tap SpurLevelWin/btnFightTicket
        see *=挑战券已经满啦
        expect diamonds 5
        set commonitem_10 1
        clock +86400
    )");
    OpenMapAt(11501);
    // A day later the single ticket left is filled up to the limit of 3, not raised by 3.
    EXPECT_EQ(Tickets(), 3);
    EXPECT_THAT(AnalyticsText(), testing::HasSubstr("支线挑战券补充"));
}

TEST_F(SpurLevelWinTest, EveryFifthLevelPaysItsPackOnceAndBeforeTheUpgradesAreOffered) {
    // The pack holds 7 of item 1002, the diamonds, which go from 45 to 52, and 90000 of item 1001.
    // With two kinds of reward, a window shows them.
    ReplaceRow("giftpack.csv", "spur11_5", "spur11_5,\"1002,1001\",\"7,90000\",");
    Play("start-level 11505 12000\nplay-level\ntap FightResultWin/btnNext\nuntil DisplayItemWin");
    // The pack's window is open at this point, and the upgrade offer has to wait until it is
    // closed.
    EXPECT_FALSE(WindowMgr::Instance().HasShow(WinName::Upgrade));
    Play(R"(
        expect diamonds 52
        tap DisplayItemWin/btnClose
        tap UpgradeWin/btnClose
        see SpurLevelWin/level5/curTip
        tap SpurLevelWin/btnExit
        hub
        tap MainWin/btnSpurLevel
        until SpurLevelWin
        expect diamonds 52
    )");
}

TEST_F(SpurLevelWinTest, ASingleRewardIsKeptThoughTheGameEndsWhileItFlies) {
    // A pack with one kind of reward flies to its counter without a window to close. The diamonds
    // must be in the save before the flight is over.
    ReplaceRow("giftpack.csv", "spur11_5", "spur11_5,1002,7,");
    Win(11505);
    Play("until SpurLevelWin\nkill\nexpect diamonds 52");
}

TEST_F(SpurLevelWinTest, APackWonJustBeforeAKillIsPaidOnceWhenTheMapNextShows) {
    ReplaceRow("giftpack.csv", "spur11_5", "spur11_5,1002,7,");
    // The kill comes before the result window is left, so the level is won but the save still
    // shows 45.
    Play("start-level 11505 12000\nplay-level\nuntil FightResultWin\nkill\nexpect diamonds 45");
    // The first visit pays the 7 diamonds that were owed. The second must find nothing left to
    // pay.
    for (int visit = 0; visit < 2; ++visit) {
        Play("restart\nhub\ntap MainWin/btnSpurLevel\nuntil SpurLevelWin\nwait 3\nexpect diamonds 52");
    }
}

TEST_F(SpurLevelWinTest, TheEndOfARoadLeadsOnToTheNextHotelIfItsRoadIsOpen) {
    // Level 11520 is the last of the road. The saved level then goes one past it, to 11521, and
    // stays there because the next hotel's road is not open yet.
    Win(11520);
    Play(R"(
        tap DisplayItemWin/btnClose
        wait 1
        expect spurlevel 11521
        text SpurLevelWin/txtCurrentLevel 21
    )");
    // The upgrade offer may or may not appear here, so closing it is allowed to fail.
    driver.TryTap("UpgradeWin/btnClose");
    Play("tap SpurLevelWin/btnLevelInfo\nsee *=都会大酒店第\ntap SurePopWin/btnSure");
    ExpectAtRest(WinName::Main, 12);

    // The same victory for a player who has finished the second hotel.
    for (const bool broken : {false, true}) {
        // Progress 12121 marks hotel 12 as finished, which opens its spur road, and the hub moves
        // on to hotel 13.
        Play("set chapterprogress_12 12121\nset chapterprogress_13 13101");
        Play("start-level 11520 90000\nplay-level");
        if (broken) {
            // Done after the level is played, so the failure hits the journey to hotel 12's map.
            // The saved level is 12501 all the same, but the player lands in the hub of hotel 13.
            BreakHotel(12);
        }
        Play("tap FightResultWin/btnNext\ntap DisplayItemWin/btnClose\nwait 1\nexpect spurlevel 12501");
        ExpectAtRest(broken ? WinName::Main : WinName::SpurLevel, broken ? 13 : 12);
    }
}

TEST_F(SpurLevelWinTest, TheWheelBringsEveryRoadRoundAndTheMarkerBack) {
    OpenMapAt(11503);
    const auto fling = [this](std::string_view drag) {
        for (int i = 0; i < 6; ++i) {
            Play(fmt::format("drag {}\nwait 2", drag));
        }
    };
    // A number may exist in the wheel and still be out of view. This asks whether a tap could
    // reach it.
    const auto numberInReach = [](std::string_view number) {
        return ReachablePoint(fmt::format("ScrollView/*={}", number)).has_value();
    };
    fling("1700 300 200 300");
    EXPECT_TRUE(numberInReach("60"));
    // The marker's cell has left the wheel by now. It must be back on level2, the cell of 11503,
    // once the wheel is turned round again.
    EXPECT_TRUE(FindNodes("curTip").empty());
    // Each road has 20 levels, so 59 is the nineteenth level of the third hotel, and the message
    // names that hotel.
    Play("tap ScrollView/*=59\nsee *=听雨茶园第");
    fling("200 300 1700 300");
    EXPECT_TRUE(numberInReach("起点"));
    EXPECT_EQ(FindNodes("level2/curTip").size(), 1U);
    Play("tap ScrollView/*=4\nsee *=通过前面的关卡");
}

TEST_F(SpurLevelWinTest, AfterTheLastRoadThereIsNoLevelButtonAndNoNextHotelToName) {
    // Without these rows hotel 12 is the last one, and 12521 is the place after its last level.
    for (const char* hotel : {"13", "14", "15"}) {
        ReplaceRow("chapter.csv", hotel, "");
    }
    Play("set chapterprogress_12 12121");
    OpenMapAt(12521);
    // The upgrade button must still work where no next hotel can be looked up.
    Play("gone SpurLevelWin/btnLevelInfo 0\ntap SpurLevelWin/btnUpgrade");
    ExpectAtRest(WinName::SpurLevel, 12);
}

}  // namespace
}  // namespace bellhop
