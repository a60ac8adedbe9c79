/*
 * Covers the three daily tasks, the ladder of fully claimed days and the achievements. Daily tasks
 * and achievements keep their progress under the same saved key, told apart by id, so one level
 * can feed both lists. Tests write that progress straight into the save, then claim through the
 * windows or the component and compare items and saved values. Restarts and clock jumps check that
 * draws, claims and progress survive, and that midnight replaces the day's list.
 */
#include <fmt/format.h>

#include <set>

#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/task/TaskConf.h"
#include "shop/packs/GiftPackConf.h"
#include "tests/support/PlatformTest.h"

namespace bellhop {

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

class TaskTest : public PlatformTest {
protected:
    /// Today's tasks: two wins for 3 diamonds, twenty check-outs for 120 gold, and 400 gold spent for 3 diamonds.
    TaskTest() {
        // The next time is the midnight that ends the current day, so the listed tasks stay valid
        // until the clock passes it.
        Play(R"(include saves/early
                set chapterprogress_11 11109
                set todaytasknexttime 20260306000000
                set todaytaskids 101-102-107)");
    }

    void OpenDailyTasks() { Play("hub\ntap MainWin/btnTodayTask\nuntil TodayTaskWin"); }

    static TaskComponent& Tasks() { return TaskComponent::Instance(); }
    static int Progress(int id) { return DataUtils::GetIntDataWithParam(PlayerPrefsKey::MAINTASKNUM, id); }

    // Reads slots until the component returns null and checks that there are exactly three
    // different ids. One test calls it for that check alone.
    static std::vector<int> TodayIds() {
        std::vector<int> ids;
        while (const Task* task = Tasks().GetTodayTasks(static_cast<int>(ids.size()))) {
            ids.push_back(task->conf->id);
        }
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3U);
        return ids;
    }
};

TEST_F(TaskTest, RealPlayFeedsBothListsAndLightsTheDot) {
    // Task 101 needs two wins and starts with one, so the level played here completes it and
    // lights the dot.
    Play(R"(set maintasknum_101 1
            set upgradeitemlevel_11002 3
            set upgradeitemlevel_11003 3
            set upgradeitemlevel_11004 3
            hub
            gone MainWin/btnTodayTask/red 1
            start-level
            play-level
            until FightResultWin
            wait 0.5)");
    // Taken before any gold is spent, so the difference to the starting 180 is what the level
    // earned.
    const int earned = ItemComponent::Instance().Gold() - 180;
    EXPECT_EQ(Progress(101), 2);
    EXPECT_EQ(Progress(1), 1) << "wins";
    EXPECT_EQ(Progress(15), 1) << "wins in this hotel";
    EXPECT_GT(Progress(102), 0) << "check-outs";
    EXPECT_EQ(Progress(2), Progress(102));
    EXPECT_EQ(Progress(3), LevelCompontents::Instance().LikeCount());
    EXPECT_GT(Progress(14), 0) << "melon";
    EXPECT_EQ(Progress(6), earned);
    EXPECT_EQ(Progress(17), earned) << "gold in this hotel";
    EXPECT_EQ(Progress(8), 0) << "diamonds share their kind with gold";
    EXPECT_EQ(Progress(9), 1) << "days";

    Play("hub\nsee MainWin/btnTodayTask/red 1");
    // Gold and item 2 are spent in turn to separate the counters: 107 takes the 70 gold, and 10
    // ends at 1, so spending gold does not count as using an item.
    ItemComponent::Instance().SubItem(ItemId::Gold, 70);
    ItemComponent::Instance().SubItem(2, 1);
    EXPECT_EQ(Progress(107), 70);
    EXPECT_EQ(Progress(10), 1) << "any item";
    EXPECT_EQ(Progress(11), 0) << "another item";
    EXPECT_THAT(DataUtils::GetUpLoadData(), testing::HasSubstr("maintasknum_107;70"));
}

TEST_F(TaskTest, TheDaysLastClaimPaysTheLadderOnceAndTheNextDayStartsAfresh) {
    // Six days of the ladder are done and this is the seventh. Task 102 is beyond its goal of 20,
    // so its bar must stop at 20/20; task 107 is one gold short.
    Play("set todaytaskdayreward 6\nset maintasknum_101 2\nset maintasknum_102 31\nset maintasknum_107 399");
    OpenDailyTasks();
    Play("text TodayTaskWin/task2/bar 20/20");
    // Slots count from 0, so this claims task 107 at 399 of 400. It must pay nothing, or the
    // diamond total below would be too high.
    Tasks().OnReceivedTodayTask(2);
    Play(R"(tap TodayTaskWin/task1/btnReceive
            tap TodayTaskWin/task2/btnReceive
            text TodayTaskWin/txtCount 1
            set maintasknum_107 400)");
    OpenDailyTasks();
    Play("gone TodayTaskWin/task1/btnReceive 0.1\ntap TodayTaskWin/task3/btnReceive");
    const GiftPackConf& gift = *TaskComponent::LadderGift(6);
    ASSERT_EQ(gift.itemid[0], ItemId::Diamond);
    // The 30 diamonds at the start, 3 each for tasks 101 and 107, and the seventh day's gift. Task
    // 102 pays in gold, which makes the 300 expected later: 180 + 120.
    const int diamonds = 30 + 3 + 3 + gift.num[0];
    EXPECT_EQ(ItemComponent::Instance().Got(), diamonds);

    Play("until DisplayItemWin\nrestart");
    OpenDailyTasks();
    Play("text TodayTaskWin/day1/progress 明天");
    // A repeated claim after the restart must not pay the task or the ladder again.
    Tasks().OnReceivedTodayTask(2);
    EXPECT_EQ(ItemComponent::Instance().Got(), diamonds);
    Play("expect gold 300\nexpect todaytaskdayreward 0");

    // A day later the sign-in calendar comes first, and the task window opens by itself once that
    // is closed, with three new tasks to do.
    Play("kill\nclock +86400\ntap SignWin/btnClose\nuntil TodayTaskWin");
    Play("text TodayTaskWin/txtCount 3\nexpect todaytasknexttime 20260307000000");
}

TEST_F(TaskTest, MidnightClosesTheWindowAndAnUnfinishedDayKeepsTheLadder) {
    // From noon, 43140 seconds lead to one minute before midnight, so the open window has to close
    // within the 70 seconds allowed below.
    Play("set todaytaskdayreward 2\nset maintasknum_101 2\nclock +43140");
    OpenDailyTasks();
    Play("tap TodayTaskWin/task1/btnReceive\ngone TodayTaskWin 70\nexpect todaytasknexttime 20260307000000");
    OpenDailyTasks();
    EXPECT_NE(TodayIds()[0], 101);
    EXPECT_EQ(Tasks().GetCompleteProgress(), 0);
    EXPECT_NEAR(Tasks().GetOverTime(), kSecondsPerDay, 20);
    // One claim of three does not complete a day, so the ladder neither advances nor falls back
    // from 2.
    Play("see TodayTaskWin/day3/progress 1\nexpect todaytaskdayreward 2");
}

TEST_F(TaskTest, ADayClaimedInFullGivesWayAtMidnightInsideALevel) {
    Play(R"(set maintasknum_101 2
            set maintasknum_102 20
            set maintasknum_107 400
            set upgradeitemlevel_11002 3
            set upgradeitemlevel_11003 3
            set upgradeitemlevel_11004 3
            hub)");
    for (int slot = 0; slot < TaskComponent::kDailySlots; ++slot) {
        Tasks().OnReceivedTodayTask(slot);
    }
    ASSERT_TRUE(Tasks().AllClaimed());
    // Stops 15 seconds before midnight, so the 20 seconds of play that follow cross it inside the
    // level.
    driver.SkipClock(TimeUtils::GetDay(1) - TimeUtils::GetCurrentTime() - 15);
    Play("start-level\nplay-level 20\nexpect todaytasknexttime 20260307000000");
    EXPECT_EQ(Tasks().GetCompleteProgress(), 0);

    Play("play-level\nuntil FightResultWin\nwait 1");
    // Drawn tasks may already hold progress from the rest of the level. Both lists are kept here
    // to show that neither opening the window nor a restart draws again or clears what was
    // counted.
    const std::vector<int> drawn = TodayIds();
    std::vector<int> progress;
    for (const int id : drawn) {
        progress.push_back(Progress(id));
    }
    Play("reach TodayTaskWin");
    EXPECT_EQ(TodayIds(), drawn);

    Play("restart");
    EXPECT_EQ(TodayIds(), drawn) << "what the level counted after midnight stays with the day it counted for";
    for (std::size_t slot = 0; slot < drawn.size(); ++slot) {
        EXPECT_EQ(Progress(drawn[slot]), progress[slot]);
    }
}

TEST_F(TaskTest, OnlyAWatchedVideoDrawsASlotAgainAndOnlyThatSlot) {
    // A cancelled video must leave all three slots as they were.
    Play("set maintasknum_101 1\nset maintasknum_102 7\nhost playRewardVideo cancel");
    OpenDailyTasks();
    Play("tap TodayTaskWin/task2/btnRefresh\ntap TodayTaskRefreshWin/btnWatch\nwait 3");
    EXPECT_THAT(TodayIds(), ElementsAre(101, 102, 107));

    Play(
        "host playRewardVideo ok\ntap TodayTaskRefreshWin/btnWatch\ngone TodayTaskRefreshWin\ntext "
        "TodayTaskWin/task1/bar 1/2");
    const std::vector<int> drawn = TodayIds();
    // The slot drawn again must get a different task, while its neighbours keep theirs, including
    // the 1/2 progress of task 101.
    EXPECT_THAT(drawn, ElementsAre(101, Not(102), 107));
    Play("restart");
    EXPECT_EQ(TodayIds(), drawn);

    // Smiles do not count yet at this level.
    for (int draw = 0; draw < 100; ++draw) {
        Tasks().UpdateDailyTask(draw % TaskComponent::kDailySlots);
        ASSERT_THAT(TodayIds(), Not(Contains(105)));
    }
}

TEST_F(TaskTest, ALateVideoDoesNotDrawATaskAgainThatHasBeenClaimedMeanwhile) {
    // The video answers after 12 seconds, which leaves time to close the dialog and claim the task
    // first. The late answer must then change nothing, though the ad is still reported as shown.
    Play("set maintasknum_101 2\nhost playRewardVideo ok 12");
    OpenDailyTasks();
    Play(R"(tap TodayTaskWin/task1/btnRefresh
            tap TodayTaskRefreshWin/btnWatch
            tap TodayTaskRefreshWin/btnClose
            tap TodayTaskWin/task1/btnReceive
            wait 12
            expect todaytaskids 101-102-107)");
    EXPECT_EQ(Reports("ad_show").size(), 1U);
    EXPECT_EQ(Tasks().GetCompleteProgress(), 1);
}

TEST_F(TaskTest, ADamagedListLosesOnlyItsDamagedSlots) {
    // The saved lists hold an unknown id, an achievement's id, too few entries, and too many that
    // repeat. Task 102 is sound in each and must keep its progress of 7; the other slots are
    // filled with daily tasks. A ladder value of 99 must not keep the window from opening.
    for (const char* saved : {"999-102-107", "1-102-107", "102", "102-102-102-102"}) {
        SCOPED_TRACE(saved);
        Play(fmt::format("set todaytaskids {}\nset maintasknum_102 7\nset todaytaskdayreward 99", saved));
        OpenDailyTasks();
        EXPECT_THAT(TodayIds(), testing::AllOf(Contains(102), Each(testing::Gt(100)), Not(Contains(999))));
        EXPECT_EQ(Progress(102), 7);
    }
    // Without one readable id the whole list has to be drawn anew.
    Play("set todaytaskids a-b\nlogin");
    TodayIds();
}

TEST_F(TaskTest, AchievementsPayStarByStarAndSortByStanding) {
    // Wins: the last star is due. Check-outs: two are. Likes: under way.
    Play(R"(set maintasknum_1 80
            set maintaskreceved_1 11
            set maintasknum_2 300
            set maintasknum_3 1
            hub
            see MainWin/btnAchievement/red 1
            tap MainWin/btnAchievement
            tap AchievementWin/Cell#0/btnReceive
            tap AchievementWin/Cell#0/btnReceive
            wait 2
            expect maintaskreceved_1 111
            expect diamonds 45
            text AchievementWin/Cell#0/txtName 宾至如归
            text AchievementWin/Cell#1/bar 1/50)");
    // An achievement with its last star claimed moves to the end of the list.
    EXPECT_EQ(Tasks().MainTask().back().conf->id, 1);
    EXPECT_EQ(Reports("get_achievement").at(0)["achievement_star"], 3);

    // Closing the window while the reward floats up does not lose it.
    Play(R"(tap AchievementWin/Cell#0/btnReceive
            tap AchievementWin/btnClose
            wait 2
            restart
            hub
            expect maintaskreceved_2 1
            tap MainWin/btnAchievement
            tap AchievementWin/Cell#0/btnReceive
            wait 2
            expect maintaskreceved_2 11
            expect diamonds 54)");
    // No star is due for these: 1 is complete, 2 has both due stars claimed, 3 is under way and
    // 999 does not exist. The diamonds must stay at 54.
    for (const int id : {1, 2, 3, 999}) {
        Tasks().OnReceived(id);
    }
    Play("expect diamonds 54");
}

}  // namespace

}  // namespace bellhop
