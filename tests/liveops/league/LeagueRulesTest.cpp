// The league's arithmetic: tiers, steps and ranks.
#include <vector>

#include "tests/liveops/league/LeagueTest.h"

namespace bellhop {
namespace {

// Rank 5 climbs a tier, 6 stays and 14 falls, within tiers 1 to 6. Without a ticket even rank 1
// falls, and each missed day costs one more tier. The climb is capped before the days are taken
// off: tier 6 at rank 1 with one day missed gives 6, then 5.
TEST_F(LeagueTest, TheNextTierGoesByRankTicketAndMissedDays) {
    struct Case {
        int tier, rank, ticket, daysMissed, nextTier;
    };
    // This must come before StartWith: rivals that still scored would shift the saved ranks.
    FreezeRivals();
    for (const Case& c : std::vector<Case>{
             {3, 5, 1, 0, 4},
             {3, 6, 1, 0, 3},
             {3, 14, 1, 0, 2},
             {1, 20, 1, 0, 1},
             {6, 1, 1, 0, 6},
             {3, 1, 0, 0, 2},
             {5, 8, 1, 3, 2},
             {2, 8, 1, 3, 1},
             {3, 1, 1, 1, 3},
             {6, 1, 1, 1, 5},
             {5, 20, 1, 1, 3},
         }) {
        SCOPED_TRACE(fmt::format("tier {}, rank {}, ticket {}, {} days", c.tier, c.rank, c.ticket, c.daysMissed));
        // It is noon on 5 March, so an end at midnight that day misses no day, and three missed
        // days put it on 2 March.
        StartWith(fmt::format("{}\nset leaguerank {}\nset leagueticketsreceved {}\nset leagueendtime 2026030{}000000",
                              RankingWithPlayerAt(c.rank), c.tier, c.ticket, 5 - c.daysMissed));
        League().RecevedRankRewards();
        EXPECT_EQ(League().CurRank(), c.nextTier);
        EXPECT_TRUE(League().TimeRemains());
    }
}

TEST_F(LeagueTest, RobotsStepWithTheClockSpendTheirBoostsAndStopAtTheEnd) {
    // A step gives 1, or 100 with one of three boosts. More are to rest than there are, so only the leader moves.
    SetPace("60,1,1,1,1", "300,1,1,100,100,3600,9,1,3");
    StartWith("set leagueticketsreceved 1\nset leaguescorerank A+1+1-B+0+2-MyName+0+2");
    const auto leaderAfter = [this](int seconds, bool online) {
        driver.SkipClock(seconds);
        League().UpdateRanks(false, online, false);
        return League().ScoreRank().front().score;
    };
    EXPECT_EQ(leaderAfter(3000, false), 1);
    EXPECT_EQ(leaderAfter(4200, false), 3) << "the unused time counts; several offline steps are not boosted";
    EXPECT_EQ(leaderAfter(3600, false), 103);
    // Of five online steps of 300 seconds, two take the boosts left and three give 1: 103 + 200 +
    // 3.
    EXPECT_EQ(leaderAfter(1500, true), 306);
    EXPECT_EQ(leaderAfter(-4000, true), 306);
    // The clock set back did not move the last step from 15:25. Eight whole hours fit between that
    // and the end at midnight, hence 306 + 8.
    EXPECT_EQ(leaderAfter(5 * kSecondsPerDay, false), 314);
    EXPECT_EQ(leaderAfter(kSecondsPerDay, false), 314);
    League().UpdateAllGiftRank(false);
    // One point a minute from noon to midnight makes the 720.
    EXPECT_EQ(League().TotalScore(), 4800 + 720);
    League().AddScore(TargetTpye::Like, 5);
    Play("expect leaguescorerank A+314+1-B+0+2-MyName+0+2");
}

TEST_F(LeagueTest, RanksAreDenseAndAScoreSurvivesAKillBeforeTheLevelIsLeft) {
    FreezeRivals();
    StartWith("set leaguescorerank A+90+1-B+90+1-C+80+2-D+70+3-E+50+4-MyName+x+5");
    // The contest counts likes, so the 7 smiles add nothing. The score x counts as 0, and 70 likes
    // tie with D for third; E stays fourth.
    League().AddScore(TargetTpye::Smile, 7);
    League().AddScore(TargetTpye::Like, 70);
    Play("wait 0.1\nrestart\nreach GatherWin");
    Play("expect leaguescorerank A+90+1-B+90+1-C+80+2-D+70+3-MyName+70+3-E+50+4");
}

TEST_F(LeagueTest, ANewRankingIsRankedAtOnceAndALostOneRestartsFromTheSavedClock) {
    const auto ranks = [] {
        std::vector<int> ranks;
        for (const RankData& row : League().ScoreRank()) {
            ranks.push_back(row.currank);
        }
        return ranks;
    };
    // The robots of a rebuilt ranking take the steps from the saved clock, which is an hour behind.
    SetPace("60,0,0,0,0", "300,5,5,5,5,3600,0,0,0");
    StartWith("set leaguescorerank x\nset leaguelastrobotupdate 20260305110000");
    // One hour is one step of 5 for the nineteen robots, who share first place; the player has 0.
    std::vector<int> expected(20, 1);
    expected.back() = 2;
    EXPECT_EQ(ranks(), expected);
    EXPECT_EQ(League().ScoreRank().front().score, 5);
    EXPECT_EQ(League().MyRank()->score, 0);

    // A contest that starts at midnight has had no step yet: nobody has scored, so all are first.
    FreezeRivals();
    StartWith("hub");
    driver.SkipClock(kUntilMidnight);
    Play("until LeagueEndWin");
    EXPECT_THAT(ranks(), testing::Each(1));
    EXPECT_THAT(driver.Saved("leaguescorerank"), testing::EndsWith("+0+1"));
}

TEST_F(LeagueTest, LockedTargetsAreSkippedAndNoContestStartsPastTheLastLevel) {
    ReplaceRow("global", R"(1021,"11106,15101,11108")");
    StartWith("set leagueendtime 20260305000000");
    EXPECT_EQ(driver.Saved("leaguecfgid"), "3");

    ReplaceRow("functionopen", R"(13,League,12102,"12103,20313")");
    StartWith("set leagueticketsreceved 1\nset leagueendtime 20260305000000");
    // The ended contest is still settled, though none follows it.
    Play("hub\ngone MainWin/btnLeague 0\nexpect leaguerankgiftreceved 1");
}

}  // namespace
}  // namespace bellhop
