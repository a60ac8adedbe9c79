/*
 * Drives the level controller through time in small frames and checks when guests and room service
 * orders come, and how a level ends. An ending comes from the clock, the last guest or a broken
 * rule, and leads either to a victory or to a failure that waits for OnReLive or OnCanelReive. The
 * result window follows some seconds after the outcome is settled, so tests read the counters
 * first and the windows later. Controller, level and guest list are shared instances, which
 * BeginLevel sets up anew, also when a test calls it several times.
 */
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "tests/support/LevelModelTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Level 11101 lasts 20 seconds and asks for 10 gold. Its guests come at 0, 1.5, 4.5 (a singer) and 7.5 seconds. They
/// never load here, so the tests report their leaving.
class FightLogicTest : public LevelModelTest {
protected:
    static FightLogic& Fight() { return FightLogic::Instance(); }
    static int GuestsCreated() { return static_cast<int>(EntityMgr::Instance().Guests().size()); }

    // Brings the level to the moment when its clock runs. For other levels than 11101 the showing
    // of the target is ended by hand first. The closing TakeWindows throws away what has opened so
    // far, so that later checks see only windows of the test itself.
    void BeginLevel(int level = 11101) {
        Start({{11, level}});
        Fight().OnEnterFight();
        if (level != 11101) {
            Fight().OnTargetShowEnd(false);
        }
        Fight().OfficiallBegin();
        TakeWindows();
    }

    void Play(double seconds) {
        // A quarter is exact in binary, so the sums have no rounding error and Play(1.25) is
        // exactly five frames. Seconds that are no multiple of it are rounded up to a whole frame.
        constexpr double kFrame = 0.25;
        for (double played = 0; played < seconds; played += kFrame) {
            Frame(kFrame);
        }
    }

    static void GuestsLeave(int count) {
        for (int i = 0; i < count; ++i) {
            Fight().OnGuestLeave();
        }
    }
};

// The checks fall at 1.25, 1.5, 4.25, 4.5 and 7.5 seconds, just before and at each arrival. The
// third guest raises the number created but leaves the awaited number at 1, because the singer is
// not counted there.
TEST_F(FightLogicTest, GuestsComeAfterTheirOwnDelayOrThreeSeconds) {
    BeginLevel();
    std::vector<std::pair<int, int>> createdAndAwaited;
    for (const double seconds : {1.25, 0.25, 2.75, 0.25, 3.0}) {
        Play(seconds);
        createdAndAwaited.emplace_back(GuestsCreated(), Level().guestNum.Value());
    }
    using testing::Pair;
    EXPECT_THAT(createdAndAwaited, ElementsAre(Pair(1, 2), Pair(2, 1), Pair(2, 1), Pair(3, 1), Pair(4, 0)));
}

TEST_F(FightLogicTest, AnUntakenRoomServiceGroupWaitsAndItsLastOrderStartsTheNextInterval) {
    BeginLevel();
    EXPECT_EQ(Fight().GetFoodOrder(), 0);
    // Nobody takes the first group when it is due, and it is still there at 9 seconds. Its last
    // order is taken at that moment, so the next group is due 4 seconds later, at 13, and not at a
    // time counted from the start. After the second group the first one comes round again.
    Play(9);
    EXPECT_EQ(Fight().GetFoodOrder(), 11201);
    EXPECT_EQ(Fight().GetFoodOrder(), 11202);
    Play(3.75);
    EXPECT_EQ(Fight().GetFoodOrder(), 0);
    Play(0.25);
    EXPECT_EQ(Fight().GetFoodOrder(), 11203);
    Play(4);
    EXPECT_EQ(Fight().GetFoodOrder(), 11201);
}

TEST_F(FightLogicTest, APauseStopsEverythingAndTheGuidesFreezeOnlyClockAndGuests) {
    BeginLevel();
    Fight().PauseFight();
    Play(30);
    Fight().ResumeFight();
    // The 30 paused seconds brought no order closer. Below, with only the fight time paused, the
    // same 30 seconds do bring one, while the clock stays at 20 and no guest comes.
    EXPECT_EQ(Fight().GetFoodOrder(), 0);

    Fight().PauseFightTime();
    Play(30);
    EXPECT_EQ(Level().fightTime.Value(), 20);
    EXPECT_EQ(GuestsCreated(), 1);
    EXPECT_EQ(Fight().GetFoodOrder(), 11201);

    Fight().ResumeFightTime();
    Play(2);
    EXPECT_EQ(Level().fightTime.Value(), 18);
    EXPECT_EQ(GuestsCreated(), 2);
}

TEST_F(FightLogicTest, TheClockWinsALevelWhoseTargetIsMetAndPaysItsGold) {
    BeginLevel();
    Level().AddGolds(12);
    Play(19.75);
    // Meeting the target early does not end the level: 12 of 10 gold are earned, but play goes on
    // until the clock reaches 20 seconds.
    EXPECT_TRUE(Fight().Fighting());

    Play(0.25);
    EXPECT_EQ(Level().CurLevel(), 11102);
    // The level's gold, and the 2 of the result window's bonuses, which are paid with the victory.
    EXPECT_EQ(Items().Gold(), 12 + 2);
    EXPECT_EQ(Items().Energy(), 5);
    // Progress and gold are settled in the frame of the victory, three seconds before its window.
    // Clicks are blocked in between.
    EXPECT_FALSE(WindowMgr::Instance().CanClick());
    EXPECT_THAT(TakeWindows(), IsEmpty());

    Play(3);
    EXPECT_THAT(TakeWindows(), ElementsAre("FightResultWin"));
}

TEST_F(FightLogicTest, OnlyTheVeryLastGuestEndsTheLevelAndItEndsOnce) {
    BeginLevel();
    Level().AddGolds(10);
    Play(5);
    // Five seconds in, the guest of 7.5 seconds has not come, so the leaving of those present must
    // not end the level.
    GuestsLeave(2);
    EXPECT_TRUE(Fight().Fighting()) << "the last guest is on the way";

    Play(3);
    // This third report is enough although four guests were created, since the singer's leaving is
    // not awaited. The calls after it are further endings, which must neither pay again nor cost
    // energy.
    GuestsLeave(1);
    Fight().OnAttachFail(FailCondition::LoseGuest);
    Fight().OnVictory();
    Fight().OnExit();
    Play(30);
    EXPECT_EQ(Level().CurLevel(), 11102);
    EXPECT_EQ(Items().Gold(), 10 + 2);
    EXPECT_EQ(Items().Energy(), 5);
    EXPECT_THAT(TakeWindows(), ElementsAre("FightResultWin"));
}

// Each case lets the level fail on time, revives it and measures what was added. Guests are
// counted on top of the 4 of the level itself, and the second failure must come exactly when the
// added seconds are used up.
TEST_F(FightLogicTest, ATimeReviveGivesWhatItsKindPromises) {
    const struct {
        ReliveType type;
        int seconds;
        int guests;
        std::vector<LevelItemType> boosters;
    } cases[] = {
        {ReliveType::Diamond, 20, 3, {LevelItemType::DoubleGold}},
        {ReliveType::Ad, 15, 2, {}},
        {ReliveType::Money, 40, 5, {LevelItemType::MakeSpeed, LevelItemType::MoveSpeed}},
    };
    for (const auto& [type, seconds, guests, boosters] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        BeginLevel();
        Play(25);
        EXPECT_THAT(TakeWindows(), ElementsAre("ReLiveWin"));

        Fight().OnReLive(type);
        // The repeated call must change nothing. If it counted, the seconds, guests and boosters
        // would be given twice.
        Fight().OnReLive(type);
        EXPECT_EQ(Level().useItems, boosters);
        EXPECT_EQ(Level().goldRate, type == ReliveType::Diamond ? 2 : 1);
        // The paid revive's minutes of free use come with its purchase, and not twice.
        EXPECT_EQ(Items().FreeSecondsLeft(4001), 0);

        // One second before the end the level must still be in its first failure; the last second
        // brings the second one.
        Play(seconds - 1);
        EXPECT_EQ(GuestsCreated(), 4 + guests);
        EXPECT_EQ(Level().failNum, 1);
        Play(1);
        EXPECT_EQ(Level().failNum, 2);
    }
}

TEST_F(FightLogicTest, AConditionReviveCarriesOnFromWhereTheLevelStopped) {
    BeginLevel();
    Play(1);
    Fight().OnAttachFail(FailCondition::Throw);
    Play(10);
    // The 10 seconds between failure and revive do not count. One second before and one after make
    // 2, so the clock shows 18 and the guest of 1.5 seconds has come.
    Fight().OnReLive(ReliveType::Ad);
    Play(1);
    EXPECT_EQ(Level().fightTime.Value(), 18);
    EXPECT_EQ(GuestsCreated(), 2);
    EXPECT_THAT(Level().useItems, IsEmpty());
}

TEST_F(FightLogicTest, TwoEndingsInOneFrameAreTakenOneAfterTheOther) {
    BeginLevel();
    Play(8);
    // The level ends without its gold as the last guest leaves. The broken rule that follows in
    // the same frame must not replace that reason or count as another failure.
    GuestsLeave(3);
    Fight().OnAttachFail(FailCondition::LoseGuest);
    EXPECT_EQ(Level().failReason, FailCondition::GuestOver) << "only this revive brings new guests";
    EXPECT_EQ(Level().failNum, 1);

    BeginLevel();
    Level().AddGolds(10);
    Play(8);
    Fight().OnAttachFail(FailCondition::LoseGuest);
    // Now the rule breaks first, and the last guest leaves while the level stands failed. The
    // victory is held back and taken as soon as the revive lifts the failure.
    GuestsLeave(3);
    EXPECT_FALSE(Level().isVictory);
    Fight().OnReLive(ReliveType::Ad);
    EXPECT_TRUE(Level().isVictory);
}

TEST_F(FightLogicTest, ARefusedReviveCostsOneEnergyAndStopsTheLevel) {
    BeginLevel();
    Level().AddGolds(9);
    Play(20);
    TakeWindows();
    Fight().OnCanelReive();
    // A second refusal must not cost a second energy or count another failure.
    Fight().OnCanelReive();
    EXPECT_THAT(TakeWindows(), IsEmpty());

    Play(3);
    EXPECT_THAT(TakeWindows(), ElementsAre("FailWin"));
    EXPECT_EQ(Items().Energy(), 4);
    // The 9 gold that were earned are lost with the level.
    EXPECT_EQ(Items().Gold(), 0);
    EXPECT_EQ(Level().GetLevelFailNum(), 1);
    EXPECT_EQ(Level().fightTime.Value(), 0);
    EXPECT_FALSE(Fight().Pause());
}

TEST_F(FightLogicTest, ARetryWithoutABannerBeginsWithTheBoostersChosenForIt) {
    BeginLevel();
    Fight().OnAttachFail(FailCondition::Throw);
    Fight().OnCanelReive();

    ASSERT_TRUE(Fight().EnterLevel());
    // The booster is added after EnterLevel and before the next frame, in which the level begins
    // by itself and applies it. No call to OnTargetShowEnd or OfficiallBegin is needed here.
    Level().AddUesItem(LevelItemType::DoubleGold);
    Play(0.25);
    EXPECT_TRUE(Fight().Fighting());
    EXPECT_EQ(Level().goldRate, 2);
    EXPECT_EQ(Level().failNum, 0);
}

TEST_F(FightLogicTest, NoLevelStartsWithoutEnergyOrATicket) {
    Start();
    Items().SubItem(ItemId::Energy, 5);
    // As the spur map does when it is shown: the day's tickets, all spent.
    Items().UpdateSpurLevelTickets();
    Items().SubItem(ItemId::SpurTicket, 5);
    // Both entries must refuse before anything of the level is set up, and each opens the window
    // for what is lacking.
    EXPECT_FALSE(Fight().EnterLevel());
    EXPECT_FALSE(Fight().EnterSpuerLevel());
    EXPECT_FALSE(Fight().InFighScene());
    EXPECT_THAT(TakeWindows(), ElementsAre("RecovErenergyWin", "SpurLevelTicketWin"));
}

}  // namespace
}  // namespace bellhop
