#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "tests/level/windows/LevelWindowTest.h"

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
        Play("see FightResultWin/btnNext");
    }

    static int Rate(int hotel, HotelsConf::Reward bonus) {
        return HotelsConfMgr::Instance().GetModel(hotel)->reward[bonus];
    }
    static int Bonus(int hotel) { return 3 * Rate(hotel, HotelsConf::PerLike) + 2 * Rate(hotel, HotelsConf::PerSmile); }
};

TEST_F(FightResultWinTest, PaysTheBonusesAndDoublesEverythingOnceForAVideo) {
    Begin(11112);
    Win();
    const int payout = 300 + Bonus(11) + Rate(11, HotelsConf::ThrowKept);
    EXPECT_EQ(Items().Gold(), payout);
    Play("see objDisableLoseOrder 0\ngone objDisableThrow 0\ntext txtLikeNum 3");

    Play("host playRewardVideo fail\ntap FightResultWin/btnDouble\nwait 6");
    EXPECT_EQ(Items().Gold(), payout);
    Play("host playRewardVideo twice\ntap FightResultWin/btnDouble\ngone FightResultWin/btnDouble\nwait 3");
    EXPECT_EQ(Items().Gold(), 2 * payout);
}

TEST_F(FightResultWinTest, AHardLevelDoublesByItself) {
    Begin(11115);
    Win();
    Play("see FightResultWin/fanbei 0\ngone FightResultWin/btnDouble 0");
    constexpr int kProgressGift = 200;
    EXPECT_EQ(Items().Gold(), 2 * (300 + Bonus(11) + Rate(11, HotelsConf::LoseGuestKept)) + kProgressGift);
}

TEST_F(FightResultWinTest, TheLessonsFreeDoubleIsNotCarriedIntoTheNextLevel) {
    Begin(11103);
    Win();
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
    ASSERT_NE(Rate(12, HotelsConf::PerLike), Rate(11, HotelsConf::PerLike));
    Play(fmt::format("text FightResultWin/txtLikeGold {}", 3 * Rate(12, HotelsConf::PerLike)));
    EXPECT_EQ(Items().Gold(), before);
}

}  // namespace
}  // namespace bellhop
