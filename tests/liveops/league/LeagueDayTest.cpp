// A contest as the player meets it, by touches.
#include "framework/save/PlayerBaseData.h"
#include "playtest/driver/Widgets.h"
#include "tests/liveops/league/LeagueTest.h"

namespace bellhop {
namespace {

TEST_F(LeagueTest, AWholeDayLeadsFromTheTicketThroughRivalsAndGoalsToAHigherTier) {
    // Early in the morning, with rivals who can be beaten and a total that reaches a goal every six hours.
    SetPace("60,8,9,8,9", "300,0,1,0,1,3600,9,3,2");
    driver.SkipClock(14 * kSecondsPerHour);
    Play("start-level 12102 5000\nplay-level\nreach GatherBeginWin\ntap btnGo\ntext GatherWin/txtScore 0");
    Play("tap GatherWin/btnPlay\nuntil LevelDataWin");
    while (!League().HasTicketsReward()) {
        Play("start-level\nplay-level\nwait 5");
    }
    Play("reach GatherWin\ntext GatherWin/txtBtnDes 领取");
    int gold = Items().Gold();
    TapForReward("GatherWin/btnPlay");
    EXPECT_EQ(Items().Gold(), gold + 100);
    Play("tap LeagueMatchWin/btnRule\ntap closeBtn\nuntil LeagueMatchWin\ntap LeagueMatchWin/btnClose");
    Play("until LeagueRankWin\nwait 6\ntext LeagueRankWin/Cell#0/txtRanking 1\nhub");

    // Two goals pass during an absence, and a restart before anybody has seen them loses neither.
    const int rivalBefore = League().ScoreRank().at(1).score;
    Play("close\nclock +43200\nlaunch\nlogin\nrestart");
    driver.EnsurePlaying();
    EXPECT_GT(League().ScoreRank().at(1).score, rivalBefore);
    Play("reach LeagueRankWin\nuntil DisplayItemWin\nsee DisplayItemWin/*=130\nhub");
    gold = Items().Gold();
    Play("restart\nreach LeagueRankWin\nwait 4\ngone DisplayItemWin 0\nhub");
    EXPECT_EQ(Items().Gold(), gold);

    // At midnight the ranking opens by itself, and the only way out pays the last goal and the first place.
    const int score = League().MyRank()->score;
    driver.SkipClock(League().GetOverTime());
    Play("until LeagueRankWin\ngone LeagueRankWin/btnClose 0\ngone LeagueRankWin/btnRule 0");
    driver.Tap("LeagueRankWin/btnPlay");
    Play("see DisplayItemWin/*=100\ntap DisplayItemWin/btnClose\nsee DisplayItemWin/*=300");
    Play("tap DisplayItemWin/btnClose\ngone DisplayItemWin");
    EXPECT_EQ(Items().Gold(), gold + 100 + 300);
    Play("text LeagueEndWin/txtTitle 晋级成功\ntap LeagueEndWin/btnClose\ntap GatherBeginWin/btnGo\nsee objSmell");
    Play("expect leaguerank 2\nexpect leaguecfgid 2\nexpect leagueticketsreceved 0");
    const auto reports = Reports("gather");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0]["gather_level"], "青铜铃铛");
    EXPECT_EQ(reports[0]["gather_score"], score);
    EXPECT_EQ(reports[0]["gather_rank"], "1");
    EXPECT_EQ(reports[0]["gather_finish"], "1");
}

TEST_F(LeagueTest, AClimbIsActedOutOnceAndTheOwnRowStaysInSight) {
    FreezeRivals();
    StartWith("set leagueticketsreceved 1\nset leaguepaidscore 4800\n" + RankingWithPlayerAt(18));
    Play("hub\nstart-level\nplay-level\nreach LeagueUp\ngone LeagueUp 4");
    EXPECT_EQ(League().ScoreRank().size(), 21U);
    EXPECT_EQ(League().Ranking().MyLastRank()->currank, 18);
    EXPECT_EQ(std::ranges::count(driver.Saved("leaguescorerank"), '-'), 19);

    // Closing the window in mid-climb leaves it to be shown the next time.
    Play("tap MainWin/btnLeague\ntext content/LeagueRankCell/txtRanking 18\ntap LeagueRankWin/btnClose\nhub");
    Play("tap MainWin/btnLeague\ntext content/LeagueRankCell/txtRanking 1\ngone content/LeagueRankCell");
    EXPECT_EQ(League().ScoreRank().size(), 20U);
    Play("drag 680 300 680 620\nsee content/LeagueRankCell");
    EXPECT_NEAR(FindNodes("content/LeagueRankCell").at(0)->LocalPosition().y, 117.3, 0.1);

    Play("tap LeagueRankWin/btnRule\ntap LeagueMatchWin/btnClose\nwait 1");
    EXPECT_FALSE(Shows("LeagueRankWin"));
    EXPECT_FALSE(PlayerBaseData::Instance().ChangeName("R5"));
    EXPECT_TRUE(PlayerBaseData::Instance().ChangeName("r5"));
}

TEST_F(LeagueTest, InTheLastHotelsEndTheRewardCanStillBeClaimedWhenTimeRunsOut) {
    StartWith("set leagueticketsreceved 1\nset leaguepaidscore 9000\nset chapterprogress_12 12121");
    Play("reach LeagueRankWin\nuntil LeagueRankWin\ntap-at 1436 224\nwait 1");
    ASSERT_TRUE(Shows("LeagueRankWin")) << "there is no level to play";
    driver.SkipClock(kUntilMidnight);
    Play("text txtPlayDes 领取");
    TapForReward("LeagueRankWin/btnPlay");
    Play("until LeagueEndWin\nexpect leaguecfgid 2");
}

TEST_F(LeagueTest, GoalsThatTheLastHoursReachUnderTheOpenRankingArePaidAndShownWithTheRank) {
    // The total grows by 400 an hour, so two goals fall in the contest's last hours, which are counted at midnight.
    SetPace("3600,400,400,400,400", "300,0,0,0,0,1800,0,0,0");
    // Closed before its bar has reached the goal, the window still shows what the goal paid.
    StartWith("set leagueticketsreceved 1\nset leaguetotalscore 3100\nset leaguepaidscore 1600");
    Play("reach LeagueRankWin\ntap LeagueRankWin/btnClose\nuntil DisplayItemWin\nsee DisplayItemWin/*=50\nhub");

    StartWith("set leagueticketsreceved 1\nset leaguetotalscore 1600\nset leaguepaidscore 1600");
    Play("reach LeagueRankWin\nuntil LeagueRankWin");
    const int gold = Items().Gold();
    driver.SkipClock(kUntilMidnight);
    // The claim comes before the bar has had time to fill.
    Play("text txtPlayDes 领取\ntap LeagueRankWin/btnPlay");
    Play("until DisplayItemWin\nsee DisplayItemWin/*=130\ntap DisplayItemWin/btnClose");
    Play("see DisplayItemWin/*=160\ntap DisplayItemWin/btnClose\nuntil LeagueEndWin");
    EXPECT_EQ(Items().Gold() - gold, 50 + 80 + 160) << "two goals, and the tenth place's reward";
}

/// A way for the game to meet the contest's end: the steps that lead from the noon of the save into the ranking, and
/// the tier and title that the claim leads to.
struct EndWay {
    const char* name;
    const char* steps;
    int tier = 2;
    const char* title = "段位下降";
};

std::ostream& operator<<(std::ostream& out, const EndWay& way) {
    return out << way.name;
}

std::string EndWayName(const testing::TestParamInfo<EndWay>& info) {
    return info.param.name;
}

class LeagueEndTest : public LeagueTest, public testing::WithParamInterface<EndWay> {};

TEST_P(LeagueEndTest, TheFinalRankIsTheSameHoweverTheGameMeetsTheEnd) {
    // Every rival gains 3 an hour, so that by midnight all of them have passed the player's 38.
    SetPace("60,0,0,0,0", "300,3,3,3,3,3600,0,0,0");
    StartWith("set leagueticketsreceved 1\nset leaguepaidscore 4800");
    Play(GetParam().steps);
    EXPECT_EQ(League().MyRank()->currank, 19);
    const int gold = Items().Gold();
    TapForReward("LeagueRankWin/btnPlay");
    EXPECT_EQ(Items().Gold(), gold + 100) << "the reward of the ranks beyond the tenth";
    EXPECT_EQ(League().CurRank(), GetParam().tier);
    Play(fmt::format("text LeagueEndWin/txtTitle {}", GetParam().title));
    ASSERT_EQ(Reports("gather").size(), 1U);
    EXPECT_EQ(Reports("gather")[0]["gather_rank"], "19");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeagueEndTest,
    testing::Values(EndWay{"RunningAcrossIt", "hub\nclock +43199\nwait 2\nuntil LeagueRankWin"},
                    EndWay{"StartedAfterIt", "close\nclock +43200\nlaunch\nlogin\nreach LeagueRankWin"},
                    EndWay{"InTheBackground", "hub\nfocus off\nclock +43200\nfocus on\nuntil LeagueRankWin"},
                    // A day missed costs a tier more.
                    EndWay{"StartedADayAfterIt", "close\nclock +129600\nlaunch\nlogin\nreach LeagueRankWin", 1,
                           "好久不见"},
                    EndWay{"InTheBackgroundADayPastIt", "hub\nfocus off\nclock +129600\nfocus on\nuntil LeagueRankWin",
                           1, "好久不见"}),
    EndWayName);

class LeagueEndWithoutTicketTest : public LeagueEndTest {};

TEST_P(LeagueEndWithoutTicketTest, ATierIsLostAndShownBeforeTheNextContestHoweverTheGameMeetsTheEnd) {
    // Second, in the promotion zone, but without the ticket.
    FreezeRivals();
    StartWith("set leaguescorerank A+9+1-MyName+0+2");
    Play(GetParam().steps);
    Play(fmt::format("text LeagueEndWin/txtTitle {}\nexpect leaguerank {}", GetParam().title, GetParam().tier));
    Play("expect leaguecfgid 2\ntap LeagueEndWin/btnClose\ntap GatherBeginWin/btnGo\nuntil GatherWin");
    EXPECT_EQ(League().LastRank(), GetParam().tier);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeagueEndWithoutTicketTest,
    testing::Values(EndWay{"RunningAcrossIt", "hub\nclock +43199\nwait 2\nreach LeagueEndWin"},
                    EndWay{"StartedAfterIt", "close\nclock +43200\nlaunch\nlogin\nreach LeagueEndWin"},
                    EndWay{"StartedADayAfterIt", "close\nclock +129600\nlaunch\nlogin\nreach LeagueEndWin"},
                    EndWay{"InTheBackgroundADayPastIt", "hub\nfocus off\nclock +129600\nfocus on\nreach LeagueEndWin"}),
    EndWayName);

TEST_F(LeagueTest, WithoutATicketTheEndWaitsForTheHubAndCostsATierEvenInThePromotionZone) {
    FreezeRivals();
    StartWith("set leaguescorerank A+9+1-MyName+0+2");
    Play("hub\ntap MainWin/btnSet\nuntil SetWin");
    driver.SkipClock(kUntilMidnight);
    Play("wait 3\nexpect leaguecfgid 1\ntap SetWin/btnClose\ntext LeagueEndWin/txtTitle 段位下降\nexpect leaguerank 2");

    // The next day runs out under the open contest window.
    Play("tap LeagueEndWin/btnClose\ntap GatherBeginWin/btnGo\nuntil GatherWin");
    driver.SkipClock(kSecondsPerDay);
    Play("until LeagueEndWin\ngone GatherWin\nexpect leaguecfgid 3\nhub\nexpect leaguecfgid 3");
}

TEST_F(LeagueTest, TheOpenRankingShowsTheFinalScoresWhenItTurnsToTheClaim) {
    SetPace("60,0,0,0,0", "300,3,3,3,3,3600,0,0,0");
    StartWith("set leagueticketsreceved 1\nset leaguepaidscore 4800");
    Play("hub\ntap MainWin/btnLeague\nuntil LeagueRankWin\nwait 0.5\nclock +43199");
    driver.Until([] { return TextAt("LeagueRankWin/txtPlayDes") == "领取"; }, "the claim");
    EXPECT_EQ(TextAt("LeagueRankWin/Cell#0/txtScore"), "148") << "the leader's 112 and twelve hours' steps";
}

TEST_F(LeagueTest, WithoutATicketTheEndOpensByItselfWithTheLowerTier) {
    SetPace("60,0,0,0,0", "300,3,3,3,3,3600,0,0,0");
    StartWith("hub");
    driver.SkipClock(kUntilMidnight);
    Play("until LeagueEndWin\ntext LeagueEndWin/txtTitle 段位下降");
    EXPECT_EQ(League().CurRank(), 2);
}

TEST_F(LeagueTest, AContestThatStartsInPlayGrowsItsCollectiveTotalAsTheGameRuns) {
    SetPace("60,5,5,5,5", "300,0,0,0,0,1800,0,0,0");
    const auto growth = [this] {
        Play("hub");
        const int total = League().TotalScore();
        Play("wait 130");
        return League().TotalScore() - total;
    };
    // Yesterday's contest is over, and the next waits for the first victory on the road.
    StartWith("set leaguecfgid 3\nset leagueendtime 20260305000000\nset chapterprogress_12 12102");
    ASSERT_FALSE(League().OpenStatus());
    Play("hub\nstart-level\nplay-level\nreach GatherBeginWin");
    EXPECT_GT(growth(), 0) << "started when a level was left";

    driver.SkipClock(League().GetOverTime());
    Play("until LeagueEndWin\ntap LeagueEndWin/btnClose\nuntil GatherBeginWin");
    EXPECT_GT(growth(), 0) << "started at midnight";
}

TEST_F(LeagueTest, DamagedSavesGiveAPlayableContest) {
    for (const std::string_view damage : {
             "set leaguescorerank A+5+1-MyName+3",
             "set leaguescorerank A+5+1-B+3+2",
             "set leaguescorerank MyName+5+1-MyName+3+2",
             "set leaguescorerank -+-",
             "set leaguerank 99\nset leaguescorerank x",
             "set leaguecfgid -7\nset leagueendtime soon",
             "set leaguelastrobotupdate 00010101000000\nset leaguelastgiftrobotupdate 00010101000000",
         }) {
        SCOPED_TRACE(damage);
        StartWith(damage);
        // A rebuilt ranking goes on from the saved clock, so its robots score in the hour that follows.
        Play("hub\nset leagueticketsreceved 1\nclock +3600\nreach LeagueRankWin\nsee LeagueRankWin/Cell#4\nhub");
        EXPECT_GE(League().ScoreRank().size(), 20U);
        EXPECT_EQ(std::ranges::count_if(League().ScoreRank(), &RankData::IsPlayer), 1);
        EXPECT_THAT(League().ScoreRank().front().score, testing::AllOf(testing::Gt(0), testing::Lt(400)));
    }
}

}  // namespace
}  // namespace bellhop
