// Every timed feature meets its end while the game runs, once in the hub and once inside a level, and must come out
// of it as the same save does when it is loaded after the end.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/time/TimeUtils.h"
#include "playtest/bot/Errands.h"
#include "playtest/script/Script.h"
#include "tests/support/GameTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Where every case sets its end: the first midnight of the driver's clock.
const DateTime kEnd(2026, 3, 6);

/// Seconds before the end at which a run launches the game, enough to reach the hub.
constexpr double kLaunchLead = 60;
/// Seconds before the end at which the level starts that the end falls into.
constexpr double kLevelLead = 20;
/// Seconds of the hub on either side of the end, played frame by frame.
constexpr double kHubLead = 3;
/// How long the end has passed when a restart loads the save.
constexpr double kRestartLag = 5;

/// A player who has seen the day's windows and wins the next level with what is bought.
constexpr std::string_view kPlayer = R"(include saves/quiet
set gold 900
set diamonds 60
set energy 5
set chapterprogress_11 11110
set upgradeitemlevel_11002 3
set upgradeitemlevel_11003 3
set upgradeitemlevel_11004 3
)";

/// The day's contest, its rivals still from a minute before the end, and the player third, in the promotion zone.
constexpr std::string_view kLeagueThirdAtTheEnd =
    "include saves/league\ninclude saves/quiet\nset leaguelastrobotupdate 20260305235900\n"
    "set leaguescorerank 晚风掌柜+112+1-橘子船长+96+2-MyName+80+3-海盐汽水+70+4-云朵喵喵+46+5-薄荷团子+43+6-"
    "星星旅人+40+7-晚风邮差+36+8-橘子小筑+36+8-海盐旅人+33+9-云朵掌柜+31+10-薄荷船长+30+11-星星小筑+27+12-"
    "晚风团子+25+13-橘子汽水+22+14-海盐邮差+20+15-云朵团子+17+16-薄荷喵喵+15+17-星星船长+11+18-晚风旅人+8+19";

enum class Leave { Win, Quit };

/// The road whose hub screen the player waits on and whose next level is played.
enum class Road { Main, Spur };

struct TimedEnd {
    std::string name;
    /// Steps that set up the save, on top of kPlayer, so that the feature's end comes at kEnd.
    std::string save;
    /// The saved keys that hold the feature's state. A key that ends in "@day" holds a moment, compared by its date.
    std::vector<std::string> keys;
    /// Keys that a level started before the end changes on its start: they are compared only for the end in the hub.
    std::vector<std::string> spentAtStart;
    /// What the end opens by itself when the player next comes back to the hub. Only these are compared: the hub opens
    /// others at start-up or after a level for reasons of their own.
    std::vector<std::string> windows;
    Leave leave = Leave::Win;
    Road road = Road::Main;
    /// Steps that look at the feature in the hub, as the player would, before its state is read.
    std::string look;
};

std::ostream& operator<<(std::ostream& out, const TimedEnd& row) {
    return out << row.name;
}

enum class Where { Hub, Level, Restart };

struct Outcome {
    std::map<std::string, std::string> state;
    std::set<std::string> windows;
};

const std::vector<TimedEnd>& Table() {
    static const std::vector<TimedEnd> table{
        // A day with a task ready to claim.
        {
            .name = "DailyTasks",
            .save = "set todaytasknexttime 20260306000000\nset todaytaskids 101-102-107\nset maintasknum_101 2\n"
                    "set todaytaskdayreward 2",
            .keys = {"todaytasknexttime", "todaytaskdayreward"},
            .windows = {"TodayTaskWin"},
        },
        // A day whose three tasks are all claimed.
        {
            .name = "TaskLadder",
            .save = "set todaytasknexttime 20260306000000\nset todaytaskids 101-102-107\nset maintaskreceved_101 1\n"
                    "set maintaskreceved_102 1\nset maintaskreceved_107 1\nset todaytaskdayreward 6",
            .keys = {"todaytasknexttime", "todaytaskdayreward"},
            .windows = {"TodayTaskWin"},
        },
        // A player who has come on four days, the last of them today.
        {
            .name = "DaysPlayed",
            .save = "set maintasknum_9 4\nset lastlogintime 20260305080000\nset firstlogintime 20260301080000",
            .keys = {"maintasknum_9", "lastlogintime@day"},
        },
        // Signed today, on the second day of the week.
        {
            .name = "SignIn",
            .save = "set signdays 2\nset signcount 2",
            .keys = {"signdays", "signcount", "signtime@day"},
            .windows = {"SignWin"},
        },
        // Three steps of the video ladder taken today.
        {
            .name = "VideoLadder",
            .save = "set watchadrefreshtime 20260306000000\nset watchadprogress 3\nset watchadciclenum 2",
            .keys = {"watchadrefreshtime", "watchadprogress", "watchadciclenum"},
            .look = "tap MainWin/btnFreeAd\nuntil AdWin\nwait 1",
        },
        // The day's free diamonds taken up to the fourth, the next one due before midnight but not taken.
        {
            .name = "DailyFreeDiamonds",
            .save = "set receivedfreegifttime 20260305230000\nset receivedfreegifttimes 3",
            .keys = {"receivedfreegifttimes", "receivedfreegifttime@day", "diamonds"},
            .look = "host playRewardVideo ok\ntap MainWin/btnAdd\nuntil StoreWin\ntap StoreWin/btnClaim\nwait 3",
        },
        // All of the day's double-gold offers made.
        {
            .name = "DoubleGold",
            .save = "set TodayLookAdGetDoubleTimes 5\nset TodayLookAdGetDoubleTime 20260305110000",
            .keys = {"TodayLookAdGetDoubleTimes", "TodayLookAdGetDoubleTime@day"},
        },
        // A streak of two that ends with the day.
        {
            .name = "WinStreak",
            .save = "set chapterprogress_11 11116\nset winstreakendtime 20260306000000\nset winstreakendconfid 1\n"
                    "set winstreakcount 2\nset maxwinstreakcount 2",
            .keys = {"winstreakendtime", "winstreakendconfid", "winstreakcount", "maxwinstreakcount",
                     "winstreakreceivegift"},
            .windows = {"WinStreakWin"},
        },
        // A come-back challenge under way, its window seen today.
        {
            .name = "ComeBack",
            .save = "set chapterprogress_11 11112\nset comebackstatus 1\nset comebackpasslevelnum 1\n"
                    "set lastofflinetime 20260305110000\nset TodayComplate_ComeBackPassLevelWin 20260305080000",
            .keys = {"comebackstatus", "comebackpasslevelnum"},
            .windows = {"ComeBackPassLevelWin"},
        },
        // The day's contest, two likes short of its ticket.
        {
            .name = "League",
            .save = "include saves/league\ninclude saves/quiet",
            .keys = {"leaguecfgid", "leaguerank", "leagueendtime", "leaguetotalscore", "leaguerankgiftreceved",
                     "leagueticketsreceved"},
            .windows = {"LeagueEndWin", "GatherBeginWin", "GatherWin"},
            .leave = Leave::Quit,
        },
        // Without a ticket, in the promotion zone.
        {
            .name = "LeagueNoTicketPromoted",
            .save = std::string(kLeagueThirdAtTheEnd),
            .keys = {"leaguecfgid", "leaguerank", "leagueendtime", "leagueticketsreceved"},
            .windows = {"LeagueEndWin", "GatherBeginWin", "GatherWin"},
            .leave = Leave::Quit,
        },
        // The same, the player seventh, between the zones.
        {
            .name = "LeagueNoTicketBetween",
            .save = "include saves/league\ninclude saves/quiet\nset leaguelastrobotupdate 20260305235900",
            .keys = {"leaguecfgid", "leaguerank", "leagueendtime", "leagueticketsreceved"},
            .windows = {"LeagueEndWin", "GatherBeginWin", "GatherWin"},
            .leave = Leave::Quit,
        },
        // The day's contest with its ticket taken, so that its end owes a rank reward.
        {
            .name = "LeagueRankReward",
            .save = "include saves/league\ninclude saves/quiet\nset leagueticketsreceved 1",
            .keys = {"leaguecfgid", "leaguerank", "leagueendtime", "leaguetotalscore", "leaguerankgiftreceved",
                     "leagueticketsreceved", "diamonds", "gold"},
            .windows = {"LeagueRankWin", "LeagueEndWin", "GatherBeginWin"},
            .leave = Leave::Quit,
        },
        // The same, third, so that the claim pays the podium's reward and the next contest is a tier higher.
        {
            .name = "LeagueRankRewardPromoted",
            .save = std::string(kLeagueThirdAtTheEnd) + "\nset leagueticketsreceved 1",
            .keys = {"leaguecfgid", "leaguerank", "leagueendtime", "leaguerankgiftreceved", "leagueticketsreceved",
                     "diamonds", "gold"},
            .windows = {"LeagueRankWin", "LeagueEndWin", "GatherBeginWin"},
            .leave = Leave::Quit,
        },
        // A season that ends at midnight with rewards left to claim.
        {
            .name = "PassSeason",
            .save = "include saves/season\ninclude saves/quiet\nset battelpassendtime 20260306000000\n"
                    "set chapterprogress_11 11117\nset upgradeitemlevel_11005 3\nset upgradeitemlevel_11006 3\n"
                    "set upgradeitemlevel_11007 3",
            .keys = {"battlepassid", "battelpassendtime@day", "battlepasslv", "battlepassscore", "battlepassfreegetlv"},
            .windows = {"BattlePassWin"},
        },
        // A season that ended a day ago, so the next may start at midnight.
        {
            .name = "PassNextSeason",
            .save = "set chapterprogress_11 11116\nset battlepassid 1\nset battelpassendtime 20260305000000\n"
                    "set battlepasslv 0\nset battlepassscore 0",
            .keys = {"battlepassid", "battelpassendtime@day", "battlepasslv", "battlepassscore"},
        },
        // A pot that ends at midnight, before a win.
        {
            .name = "SavingPot",
            .save = "set savingpotendtime 20260306000000\nset savingpotnexttime 20260306020000\n"
                    "set savingpotnum 40\nset savingpotisbuy 0",
            .keys = {"savingpotendtime", "savingpotnexttime", "savingpotnum", "savingpotisbuy"},
        },
        // A bought pot, and the next one due at midnight.
        {
            .name = "NextSavingPot",
            .save = "set savingpotendtime 20260305100000\nset savingpotnexttime 20260306000000\n"
                    "set savingpotnum 40\nset savingpotisbuy 1",
            .keys = {"savingpotendtime@day", "savingpotnexttime@day", "savingpotnum", "savingpotisbuy"},
            .leave = Leave::Quit,
        },
        // An offer whose time ends at midnight.
        {
            .name = "GiftBag",
            .save = "set giftbagunlockstatus_newcomer 1\nset GiftBagEndTime_newcomer 20260306000000",
            .keys = {"giftbagunlockstatus_newcomer", "GiftBagEndTime_newcomer", "GiftBagBuyStatus_newcomer"},
        },
        // An offer that closed a day ago and opens again at midnight.
        {
            .name = "GiftBagAgain",
            .save = "set giftbagunlockstatus_energy 1\nset GiftBagEndTime_energy 20260305000000",
            .keys = {"giftbagunlockstatus_energy", "GiftBagEndTime_energy@day", "GiftBagBuyStatus_energy"},
        },
        // The day's last spur ticket, taken on the spur map.
        {
            .name = "SpurTickets",
            .save = "include saves/spur\ninclude saves/quiet\nset spurleveltickettime 20260305100000\n"
                    "set commonitem_10 1",
            .keys = {"spurleveltickettime@day"},
            .spentAtStart = {"commonitem_10"},
            .leave = Leave::Quit,
            .road = Road::Spur,
        },
        // Energy below the cap, its next point due at midnight.
        {
            .name = "Energy",
            .save = "set energy 3\nset energyupdatetime 20260306000000",
            .keys = {"energy", "energyupdatetime"},
            .leave = Leave::Quit,
        },
        // Unlimited energy that ends at midnight, before a loss.
        {
            .name = "UnlimitedEnergy",
            .save = "set unlimitedenergyendtime 20260306000000",
            .keys = {"energy", "energyupdatetime@day", "unlimitedenergyendtime"},
            .leave = Leave::Quit,
        },
    };
    return table;
}

class TimedEndsTest : public testing::TestWithParam<TimedEnd> {
protected:
    static Outcome Cross(const TimedEnd& row, Where where);
};

void Play(Script& script, std::string_view steps) {
    std::istringstream lines{std::string(steps)};
    script.Run(lines, "steps");
}

double SecondsToEnd() {
    return kEnd - TimeUtils::GetCurrentTime();
}

std::string Read(GameDriver& driver, std::string key) {
    constexpr std::string_view kDay = "@day";
    if (!key.ends_with(kDay)) {
        return driver.Saved(key);
    }
    key.resize(key.size() - kDay.size());
    return driver.Saved(key).substr(0, std::string_view("yyyyMMdd").size());
}

Outcome TimedEndsTest::Cross(const TimedEnd& row, Where where) {
    GameDriver driver;
    Script script(driver);
    Play(script, kPlayer);
    Play(script, row.save);
    const double untilEnd = static_cast<double>(kEnd.ToUnix()) - driver.Options().engine.unixTime;
    driver.SkipClock(where == Where::Restart ? untilEnd + kRestartLag : untilEnd - kLaunchLead);

    Outcome outcome;
    bool watching = where == Where::Restart;
    driver.Launch();
    WindowMgr::Instance().onMoment.Add({kUnowned, [&](WindowMoment moment, const std::string& name) {
                                            if (watching && moment == WindowMoment::Show &&
                                                std::ranges::find(row.windows, name) != row.windows.end()) {
                                                outcome.windows.insert(name);
                                            }
                                        }});
    driver.EnsurePlaying();
    Play(script, "hub");
    if (row.road == Road::Spur) {
        Play(script, "tap MainWin/btnSpurLevel\nuntil SpurLevelWin\nwait 1");
    }
    watching = where != Where::Restart;

    if (where == Where::Hub) {
        driver.SkipClock(SecondsToEnd() - kHubLead);
        driver.Wait(2 * kHubLead);
    } else if (where == Where::Level) {
        driver.SkipClock(SecondsToEnd() - kLevelLead);
    }
    if (row.road == Road::Spur) {
        StartSpurLevel(driver);
    } else {
        StartMainLevel(driver);
    }
    if (where == Where::Level && SecondsToEnd() <= 0) {
        throw PlaytestFailure("the level started after the end");
    }
    if (row.leave == Leave::Win) {
        Play(script, "play-level");
    } else {
        Play(script, fmt::format("play-level {}", kLevelLead + 5));
        QuitLevel(driver);
    }
    if (SecondsToEnd() >= 0) {
        throw PlaytestFailure("the level ended before the end");
    }
    Play(script, "hub");
    watching = false;

    if (!row.look.empty()) {
        Play(script, row.look);
    }
    for (const std::string& key : row.keys) {
        outcome.state[key] = Read(driver, key);
    }
    // A level that starts before the end spends what a restart spends after it, on the new day.
    if (where != Where::Level) {
        for (const std::string& key : row.spentAtStart) {
            outcome.state[key] = Read(driver, key);
        }
    }
    driver.RequireCleanLog();
    return outcome;
}

TEST_P(TimedEndsTest, TheEndCrossedInTheHubOrInALevelLeavesWhatARestartFinds) {
    const TimedEnd& row = GetParam();
    try {
        const Outcome restart = Cross(row, Where::Restart);
        for (const std::string& window : row.windows) {
            EXPECT_THAT(restart.windows, testing::Contains(window)) << "after a restart";
        }
        for (const Where where : {Where::Hub, Where::Level}) {
            const char* const place = where == Where::Hub ? "in the hub" : "in a level";
            const Outcome running = Cross(row, where);
            std::map<std::string, std::string> expected = restart.state;
            if (where == Where::Level) {
                for (const std::string& key : row.spentAtStart) {
                    expected.erase(key);
                }
            }
            EXPECT_EQ(running.state, expected) << "crossed " << place;
            EXPECT_EQ(running.windows, restart.windows) << "crossed " << place;
        }
    } catch (const PlaytestFailure& failure) {
        FAIL() << failure.what();
    }
}

std::string CaseName(const testing::TestParamInfo<TimedEnd>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Features, TimedEndsTest, testing::ValuesIn(Table()), CaseName);

}  // namespace
}  // namespace bellhop
