/*
 * Checks the state of a single level attempt: the guests it sends, the target it counts towards
 * and what is dropped when another attempt starts. StartLevel makes the given level the current
 * one of hotel 11 and starts the fight, before guests are drawn or targets counted.
 */
#include "level/progress/RunningLevel.h"
#include "tests/support/LevelModelTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;

class RunningLevelTest : public LevelModelTest {
protected:
    void StartLevel(int level) {
        Start({{11, level}});
        Level().StartFight();
    }

    // Each GetGuest call takes the next guest off the level, so the list can be read once per
    // attempt, and the loop ends at null.
    static std::vector<std::string> RemainingGuests(bool afterRevive) {
        std::vector<std::string> ids;
        while (const GuestOrderConf* guest = Level().GetGuest(afterRevive)) {
            ids.push_back(guest->id);
        }
        return ids;
    }
};

TEST_F(RunningLevelTest, EveryGuestComesInOrderButSingersAreNotCounted) {
    StartLevel(11101);
    EXPECT_EQ(Level().guestNum.Value(), 3);
    EXPECT_THAT(RemainingGuests(false), ElementsAre("plain", "late", "singer", "hungry"));
}

TEST_F(RunningLevelTest, AReviveBringsTheBestGuestsThatTheLevelHas) {
    const struct {
        int level;
        std::vector<std::string> guests;
    } cases[] = {
        {11101, {"hungry", "hungry"}},
        {11102, {"plain", "plain"}},
        {11103, {"bather", "singer"}},
    };
    for (const auto& [level, guests] : cases) {
        StartLevel(level);
        // Two more guests are granted, and the same one may come twice: level 11101 sends "hungry"
        // both times.
        Level().ChangeGuestNum(2);
        EXPECT_EQ(RemainingGuests(true), guests) << level;
    }
}

TEST_F(RunningLevelTest, OnlyTheLevelsOwnTargetMakesProgress) {
    StartLevel(11102);
    // This level wants two likes. The gold and the smile are tallied, but they bring the target no
    // nearer.
    Level().AddGolds(50);
    Level().ChangeTargetComplateNum(TargetTpye::Smile);
    Level().ChangeTargetComplateNum(TargetTpye::Like);
    EXPECT_FALSE(Level().HasComplateTarget());

    Level().ChangeTargetComplateNum(TargetTpye::Like);
    EXPECT_TRUE(Level().HasComplateTarget());
    EXPECT_EQ(Level().SmileCount(), 1);
    EXPECT_EQ(Level().ResultGolds(), 50);
    EXPECT_TRUE(Level().TargetIsUnLock(TargetTpye::Like));
    EXPECT_FALSE(Level().TargetIsUnLock(TargetTpye::Smile));
}

TEST_F(RunningLevelTest, ANewAttemptKeepsNothingOfThePreviousOne) {
    Start();
    Level().AddUesItem(LevelItemType::DoubleGold);
    Level().AddUesItem(LevelItemType::MakeSpeed);
    Level().StartFight();
    EXPECT_EQ(Level().goldRate, 2);
    EXPECT_EQ(Level().makeSpeedRate, 0.5F);
    Level().AddGolds(7);
    Level().GetGuest();
    Level().GetFoodGroup();
    // Eight seconds pass and then 30 are added; the added time is not taken off the 8 already
    // played.
    Level().ChangeFightTime(-8);
    Level().ChangeFightTime(30);
    EXPECT_EQ(Level().FightDur(), 8);

    Level().OnExitFight();
    Level().StartFight();
    EXPECT_EQ(Level().goldRate, 1);
    EXPECT_EQ(Level().makeSpeedRate, 1);
    EXPECT_EQ(Level().targetNum.Value(), 0);
    EXPECT_EQ(Level().FightDur(), 0);
    EXPECT_EQ(Level().GetGuest()->id, "plain");
    EXPECT_EQ(Level().GetFoodGroup().size(), 2U);
}

TEST_F(RunningLevelTest, AMalformedReviveRecordIsReportedAndGivesNothing) {
    // Records are split at '|' and their groups at ';'. The first has three groups against four in
    // the second. It is reported once and still takes up an entry, so the good record stays at
    // index 1.
    const auto records = ReliveDataConfig::ParseAll("1,2,3;4,5;6,7|1,2,3;4,5,6,7,8;9,10;11");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].diamon_add_time, 0);
    EXPECT_EQ(records[1].money_use_buff_time, 8);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace bellhop
