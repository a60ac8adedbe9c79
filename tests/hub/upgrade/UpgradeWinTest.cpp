/*
 * Plays the upgrade window as a player would, from choosing a room to receiving the delivery in
 * the hub, and checks that save, window and level agree. The fixture gives a room at level 2 and
 * gold for one step. Tests about long waits first swap in a changed table and then set the arrival
 * time in the save, as the shipped delivery takes only 30 seconds. The last test needs no game and
 * checks how the window's list of changing values is worked out.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/time/TimeUtils.h"
#include "hub/upgrade/AttributeStep.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelInstallationConf.h"
#include "level/entity/EntityMgr.h"
#include "level/installation/HotelInstallation.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "playtest/driver/ScratchFolder.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/GameTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// The first room of the inn at level 2, with the gold for one more level, which takes time to deliver.
class UpgradeWinTest : public GameTest {
protected:
    static constexpr int kRoom = 11002;

    // The step to level 3 costs 420, so 450 gold leave 30.
    UpgradeWinTest() {
        Play(R"(
            include saves/early
            set upgradeitemlevel_11002 2
            set gold 450
        )");
    }

    void OpenRoom() {
        Play("tap MainWin/btnUpgrade");
        SelectRoom();
    }

    // Kept apart from OpenRoom() because the window also comes back by itself, after a refused
    // exchange, and the room then has to be chosen again. The list is scrolled before the cell is
    // tapped.
    void SelectRoom() {
        Play(R"(
            until UpgradeWin
            wait 1
            drag 450 800 450 100
            wait 1
            tap UpgradeWin/Cell#1
        )");
    }

    /// From the start of play, the shipped tables but for the room's delivery to level 3, which takes 100 minutes, so
    /// that a video can halve it rather than end it at once.
    void UseALongDelivery() {
        constexpr std::string_view kTable = "hotels/Chapter11_installation.csv";
        constexpr std::string_view kShipped = "\"0,30,300\"";
        constexpr std::string_view kLong = "\"0,6000,300\"";
        std::ifstream shipped(ShippedDataFolder() / kTable, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(shipped), {}};
        // The search starts at the room's own row, because other rows may hold the same durations.
        // If either text is not found, the position is npos and the check below stops the change.
        const std::size_t durations = text.find(kShipped, text.find("\n11002,"));
        ASSERT_NE(durations, std::string::npos);
        tables_.Write(std::string(kTable), text.replace(durations, kShipped.size(), kLong));
        driver.Options().data = tables_.Path();
    }

    /// Replaces the time that the running delivery still takes, which the tables must allow.
    void DeliverIn(int minutes) {
        driver.EnsurePlaying();
        // Taken from the game's clock, which is why the game has to be running first.
        const DateTime arrival = TimeUtils::GetCurrentTime().AddSeconds(minutes * 60);
        driver.SetSaved("upgradeitemtime_11002", TimeUtils::DateTimeToString(arrival));
    }

    static double MinutesLeft() { return UpgradeCompontents::Instance().SecondsLeft(kRoom) / 60; }
    static std::string BedSprite() { return FindNodes("Room1/bed").at(0)->Require<SpriteRenderer>()->sprite->address; }

    static int CheckOutGold() {
        for (const auto& installation : EntityMgr::Instance().hotelInstallations) {
            // Looks among the installations of the scene that is loaded. The result is 0 if the
            // room is not there.
            if (installation->ThingId() == kRoom) {
                return installation->GetCheckGold(false);
            }
        }
        return 0;
    }

    // A member, so the changed table stays on disk while the test plays from it.
    ScratchFolder tables_;
};

TEST_F(UpgradeWinTest, APaidUpgradeWaitsAcrossARestartAndChangesTheRoomInTheNextLevel) {
    OpenRoom();
    // Sprite and payment are read before the upgrade and again in the next level, to show that the
    // new level reaches both the look of the room and its income.
    EXPECT_EQ(BedSprite(), "inn/bed-coral-2");
    EXPECT_EQ(CheckOutGold(), 13);
    Play(R"(
        tap UpgradeWin/btnUpgrade
        expect gold 30
        restart
        see MainWin/objUpgrade
        expect upgradeitemlevel_11002 2
        until ExpressWin 40
        text ExpressWin/card/txtName 珊瑚客房
        text ExpressWin/card/txtLevel 3级
        tap ExpressWin/btnReceive
        gone MainWin/objUpgrade
        text SceneDialog/des 珊瑚客房的新床软得像云朵！
        expect upgradeitemlevel_11002 3
        expect gold 30
        tap MainWin/btnLevelInfo
        tap LevelDataWin/btnEasy
        until FightWin
        wait 6
    )");
    EXPECT_EQ(BedSprite(), "inn/bed-coral-3");
    EXPECT_EQ(CheckOutGold(), 19);
}

TEST_F(UpgradeWinTest, VideosHalveTheWaitTheFirstForFreeAndDiamondsEndIt) {
    UseALongDelivery();
    DeliverIn(100);
    // Videos fail from here on, yet the first shortening works, because it is free and needs none.
    Play("host playRewardVideo fail");
    OpenRoom();
    Play("tap UpgradeWin/btnAdAccelerate");
    EXPECT_NEAR(MinutesLeft(), 50, 1);

    Play("tap UpgradeWin/btnAdAccelerate\nwait 6");
    EXPECT_NEAR(MinutesLeft(), 50, 1) << "a video that failed";

    // Only a video that was watched to the end halves the wait again, from 50 to 25 minutes.
    Play("host playRewardVideo ok\ntap UpgradeWin/btnAdAccelerate\nwait 6");
    EXPECT_NEAR(MinutesLeft(), 25, 1);

    // Two diamonds for every ten minutes begun.
    Play(R"(
        text UpgradeWin/btnAccelerate/txtNum 6
        tap UpgradeWin/btnAccelerate
        tap ExpressWin/btnReceive
        expect diamonds 24
        expect upgradeitemlevel_11002 3
        until UpgradeWin
        tap UpgradeWin/btnClose
        until LevelDataWin
    )");
    // Each window on the way blocks input for a while. A count other than zero would mean that one
    // of them had not released it.
    EXPECT_EQ(WindowMgr::Instance().ShieldNum(), 0);
}

TEST_F(UpgradeWinTest, MissingGoldCanBeRefusedOrPaidInDiamonds) {
    // The price is 420, so 20 gold are missing.
    Play("set gold 400");
    OpenRoom();
    Play(R"(
        tap UpgradeWin/btnUpgrade
        tap NotEnoughWin/btnClose
        expect gold 400
    )");
    SelectRoom();
    // The exchange uses up all 400 gold and covers the rest with diamonds, so both amounts fall.
    Play(R"(
        tap UpgradeWin/btnUpgrade
        tap NotEnoughWin/btnGo
        see MainWin/objUpgrade
        expect gold 0
    )");
    EXPECT_LT(std::stoi(driver.Saved("diamonds")), 30);
}

TEST_F(UpgradeWinTest, AKillAsTheExchangeTakesThePriceKeepsTheDeliveryItPaidFor) {
    Play("set gold 400");
    OpenRoom();
    Play("tap UpgradeWin/btnUpgrade\nuntil NotEnoughWin\nwait 1");
    driver.Tap("NotEnoughWin/btnGo");
    // No wait between the tap and the kill. The price and the arrival time must both be in the
    // save by then, or the player would have paid for nothing.
    driver.Kill();
    Play("expect gold 0");
    EXPECT_NE(driver.Saved("upgradeitemtime_11002"), "");
    Play(R"(
        restart
        see MainWin/objUpgrade
        until ExpressWin 40
        tap ExpressWin/btnReceive
        expect upgradeitemlevel_11002 3
    )");
}

TEST_F(UpgradeWinTest, APrivilegeLeavesTheDeliveriesOfHotelsNotVisitedInThisRunAlone) {
    // The upload of the save after a level reads every open hotel's installations.
    UseALongDelivery();
    // The arrival is 100 minutes after noon, the longest that the changed table allows, so it is
    // not cut down. The level is then played in hotel 12, while the delivery belongs to hotel 11.
    Play(R"(
        set chapterprogress_11 11121
        set chapterprogress_12 12102
        set upgradeitemtime_11002 20260305134000
        hub
        start-level
        play-level
        tap FightResultWin/btnNext
        hub
    )");
    // Reading the installations for the upload must not count as a visit to hotel 11, or this
    // grant would finish its delivery.
    ItemComponent::Instance().AddItemNum(ItemId::InstantDelivery, 1);
    Play("wait 2\nexpect upgradeitemtime_11002 20260305134000\nexpect upgradeitemlevel_11002 2");
    EXPECT_THAT(UpgradeCompontents::Instance().upOverList, testing::IsEmpty());
}

TEST_F(UpgradeWinTest, DeliveriesDueTogetherComeAsOneList) {
    // Both arrivals lie an hour before the game begins. They share one window, and a single tap
    // receives them both.
    Play(R"(
        set upgradeitemtime_11001 20260305110000
        set upgradeitemtime_11002 20260305110000
        set gold 0
        text ExpressWin/Cell#0/txtName 前台
        text ExpressWin/Cell#1/txtName 珊瑚客房
        tap ExpressWin/btnReceive
        wait 3
    )");
    EXPECT_FALSE(WindowMgr::Instance().PopPanelHasChildShow());
}

TEST_F(UpgradeWinTest, ADeliveryThatAWrongClockPutBeyondTheTablesArrivesWithinTheirLongestAfterAStart) {
    // The room's longest delivery in the shipped tables is five minutes.
    Play("set upgradeitemtime_11002 20260306120000\nhub\nexpect upgradeitemlevel_11002 2");
    // The saved time is a day ahead. It is cut to the longest duration in the room's row, 300
    // seconds, and not to the 30 of the step being delivered.
    EXPECT_NEAR(UpgradeCompontents::Instance().SecondsLeft(kRoom), 300, 2);
    Play("wait 310\nuntil ExpressWin\ntap ExpressWin/btnReceive\nexpect upgradeitemlevel_11002 3");
}

TEST_F(UpgradeWinTest, NoTickOutlivesTheWindow) {
    UseALongDelivery();
    // Ten minutes are left, and the clock later jumps by an hour. A countdown still running from
    // the closed window would then deliver the room during the level.
    DeliverIn(10);
    OpenRoom();
    Play(R"(
        tap UpgradeWin/Cell#1
        tap UpgradeWin/btnClose
        tap LevelDataWin/btnEasy
        until FightWin
        clock +3600
        wait 3
        expect upgradeitemlevel_11002 2
    )");
}

TEST(AttributeSteps, ListWhatChangesAndMeasureEachOnItsOwnScale) {
    HotelInstallationConf row;
    // A single value has no next step to show, so it is missing from the lists below.
    row.checkInRewards = {5};
    row.golds = {10, 15, 20};
    row.workTimes = {8, 6, 4};
    row.count = {2, 3, 2};
    // Shown as the gain over the first level: 9, 11 and 15 become 0, 2 and 6.
    row.ordersWaitTime = {9, 11, 15};
    // Compares the fields in the order they are declared. The first one is not checked.
    const auto step = [](std::string_view icon, UpgradeAttributeFlowDirection flow, float now, float next, float full) {
        return testing::FieldsAre(testing::_, icon, flow, now, next, full);
    };
    using enum UpgradeAttributeFlowDirection;
    // The level counts from 1, so level 1 compares the first value with the second. The full scale
    // is the largest value of the row, also for work times, where a step down is the improvement.
    EXPECT_THAT(AttributeSteps(row, 1, false),
                testing::ElementsAre(step("Layer-8", RIGHT, 10, 15, 20), step("Layer-2", LEFT, 8, 6, 8),
                                     step("Layer-3", RIGHT, 0, 2, 6)));
    row.installationType = HotelInstallationType::BathHouse;
    // With the flag set there is no step to compare with, and next is 0 throughout. The bath house
    // also has its own icon for the gold.
    EXPECT_THAT(AttributeSteps(row, 2, true),
                testing::ElementsAre(step("Layer-7", RIGHT, 15, 0, 20), step("Layer-2", LEFT, 6, 0, 8),
                                     step("Layer-3", RIGHT, 2, 0, 6)));
}

}  // namespace
}  // namespace bellhop
