/*
 * Wins levels with fixed earnings and checks what the result window shows and what the player is
 * paid. Win supplies the same gold, likes and smiles each time, while Rate and Bonus take the
 * expected extras from the hotel's configuration, so the sums follow the data. Two amounts are
 * kept apart: the rolling number covers the level's gold with the costumes' share, and the
 * player's gold also includes the bonuses.
 */
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "tests/level/windows/LevelWindowTest.h"
#include "ui/widgets/JumpingNumberTextComponent.h"

namespace bellhop {
namespace {

class FightResultWinTest : public LevelWindowTest {
protected:
    /// Wins the running level with 300 gold, three likes and two smiles, and waits for the Next button.
    void Win() {
        Level().AddGolds(300);
        for (const auto earned :
             {TargetTpye::Like, TargetTpye::Like, TargetTpye::Like, TargetTpye::Smile, TargetTpye::Smile}) {
            Level().ChangeTargetComplateNum(earned);
        }
        Fight().OnVictory();
        // The checks that follow rely on the Next button, which appears late in the window's
        // sequence.
        Play("see FightResultWin/btnNext");
    }

    static int Rate(int hotel, HotelsConf::Reward bonus) {
        return HotelsConfMgr::Instance().GetModel(hotel)->reward[bonus];
    }
    static int Bonus(int hotel) { return 3 * Rate(hotel, HotelsConf::PerLike) + 2 * Rate(hotel, HotelsConf::PerSmile); }

    static int RolledGold() {
        return FindNodes("FightResultWin/JumpMoney").at(0)->Require<JumpingNumberTextComponent>()->CurNumber();
    }
};

TEST_F(FightResultWinTest, TheRollEndsOnTheLevelsGoldWithTheCostumesWhetherDoubledOrNot) {
    // The tailcoat adds a tenth of the level's 300 gold, and its badge adds that to the roll once Next shows.
    constexpr int kWon = 300 + 30;
    const struct {
        const char* name;
        int level;
        const char* steps;
        int rolled;
    } cases[] = {
        {"kept", 11103, "wait 6", kWon},
        {"doubled before the costumes' gold joined", 11103, "tap FightResultWin/btnDouble\nwait 6", 2 * kWon},
        {"doubled after it joined", 11103, "wait 4\ntap FightResultWin/btnDouble\nwait 4", 2 * kWon},
        {"doubled by the hard level", 11115, "see FightResultWin/GoldUp 4\nwait 4", 2 * kWon},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.name);
        Begin(run.level, "set waiterdressed 2003");
        Win();
        Play(run.steps);
        EXPECT_EQ(RolledGold(), run.rolled);
        // Each run goes back to the main window, so that the next one starts from there.
        Play("tap FightResultWin/btnNext\nuntil MainWin");
    }
}

TEST_F(FightResultWinTest, PaysTheBonusesAndDoublesEverythingOnceForAVideo) {
    Begin(11112);
    Win();
    // Of the bonuses for keeping a rule, just the one for throwing nothing away applies in this
    // level.
    const int payout = 300 + Bonus(11) + Rate(11, HotelsConf::ThrowKept);
    EXPECT_EQ(Items().Gold(), payout);
    Play("see objDisableLoseOrder 0\ngone objDisableThrow 0\ntext txtLikeNum 3");

    // A failed video leaves both the gold and the button as they were, so the button can be tapped
    // again.
    Play("host playRewardVideo fail\ntap FightResultWin/btnDouble\nwait 6");
    EXPECT_EQ(Items().Gold(), payout);
    // The host reports the video twice, yet the sum is doubled once: 2 * payout, not three or four
    // times as much.
    Play("host playRewardVideo twice\ntap FightResultWin/btnDouble\ngone FightResultWin/btnDouble\nwait 3");
    EXPECT_EQ(Items().Gold(), 2 * payout);
}

TEST_F(FightResultWinTest, AHardLevelDoublesByItself) {
    Begin(11115);
    Win();
    Play("see FightResultWin/fanbei 0\ngone FightResultWin/btnDouble 0");
    constexpr int kProgressGift = 200;
    // The bonuses are doubled along with the gold, but the gift of 200 is added once.
    EXPECT_EQ(Items().Gold(), 2 * (300 + Bonus(11) + Rate(11, HotelsConf::LoseGuestKept)) + kProgressGift);
}

TEST_F(FightResultWinTest, TheLessonsFreeDoubleIsNotCarriedIntoTheNextLevel) {
    Begin(11103);
    Win();
    // The first double is offered without the video sign; in the next level the sign is back.
    Play("gone btnDouble/objVideo 0\ntap FightResultWin/btnDouble");
    EXPECT_EQ(Items().Gold(), 2 * (300 + Bonus(11)));

    Play("tap FightResultWin/btnNext");
    ReachStartPopup();
    StartLevel();
    Win();
    Play("see btnDouble/objVideo 0");
}

TEST_F(FightResultWinTest, ShowsTheRatesOfTheHotelAtEachShowAndPaysOnlyWithTheVictory) {
    Begin(11104);
    Win();
    const int before = Items().Gold();
    WindowMgr::Instance().CloseWin(WinName::FightResult);
    Level().ChangeCurChapterId(12);
    WindowMgr::Instance().OpenWin(WinName::FightResult);
    // With equal rates in both hotels the text could not show which one was used.
    ASSERT_NE(Rate(12, HotelsConf::PerLike), Rate(11, HotelsConf::PerLike));
    Play(fmt::format("text FightResultWin/txtLikeGold {}", 3 * Rate(12, HotelsConf::PerLike)));
    // Opening the window again shows new numbers but pays nothing.
    EXPECT_EQ(Items().Gold(), before);
}

}  // namespace
}  // namespace bellhop
