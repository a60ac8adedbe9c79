#include "tests/liveops/TimedEnds.h"

#include <string>
#include <string_view>
#include <utility>

namespace bellhop {
namespace {

/// When the rivals last stepped in the league cases: before the last day's play begins, as play alone can have written
/// it. They step again before the end in a run that goes on across it, but not in one that is restarted after it.
constexpr std::string_view kRivalsLastStepped = "set leaguelastrobotupdate 20260305231000\n";

/// The day's contest, the player third, in the promotion zone, so far behind the second and ahead of the fourth that
/// the rivals' steps before the end cannot change the place.
const std::string kLeagueThirdAtTheEnd =
    "include saves/league\ninclude saves/quiet\n" + std::string(kRivalsLastStepped) +
    "set leaguescorerank 晚风掌柜+332+1-橘子船长+316+2-MyName+300+3-海盐汽水+70+4-云朵喵喵+46+5-薄荷团子+43+6-"
    "星星旅人+40+7-晚风邮差+36+8-橘子小筑+36+8-海盐旅人+33+9-云朵掌柜+31+10-薄荷船长+30+11-星星小筑+27+12-"
    "晚风团子+25+13-橘子汽水+22+14-海盐邮差+20+15-云朵团子+17+16-薄荷喵喵+15+17-星星船长+11+18-晚风旅人+8+19";

/// The same, the player seventh, between the zones, as far from the rivals around.
const std::string kLeagueSeventhAtTheEnd =
    "include saves/league\ninclude saves/quiet\n" + std::string(kRivalsLastStepped) +
    "set leaguescorerank 晚风掌柜+412+1-橘子船长+396+2-海盐汽水+370+3-云朵喵喵+346+4-薄荷团子+343+5-星星旅人+340+6-"
    "MyName+200+7-晚风邮差+36+8-橘子小筑+36+8-海盐旅人+33+9-云朵掌柜+31+10-薄荷船长+30+11-星星小筑+27+12-"
    "晚风团子+25+13-橘子汽水+22+14-海盐邮差+20+15-云朵团子+17+16-薄荷喵喵+15+17-星星船长+11+18-晚风旅人+8+19";

/// The hub's button that opens a feature's window.
std::string HubButton(std::string_view feature) {
    return "MainWin/btn" + std::string(feature);
}

/// The spur map's button that opens its tickets.
constexpr std::string_view kSpurTickets = "SpurLevelWin/btnFightTicket";

/// The contest that ended is closed, and the next one begun, once the hub is at rest, where its end is shown.
const std::vector<std::string> kContestKeys = {
    "leaguecfgid",           "leaguerank",
    "leagueendtime",         "leaguescorerank",
    "leaguerankgiftreceved", "leagueticketsreceved",
    "leaguelastrobotupdate", "leaguelastgiftrobotupdate",
    "leaguepaidscore",       "leaguerobotonlinetimes",
};

std::vector<std::string> Joined(std::vector<std::string> keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

/// The first action of most windows: the claim of whatever is due.
const std::vector<std::string> kClaim = {"*=领取", "DisplayItemWin/btnClose"};

/// The first action of a window that sells or pays out with the tap given: the tap, and the reward shown closed.
std::vector<std::string> Taking(std::string tap) {
    return {std::move(tap), "DisplayItemWin/btnClose"};
}

/// A feature that needs no more than its save, the button that opens it, its first action and the windows that its
/// end opens by itself.
TimedEnd Feature(std::string name, std::string save, std::string_view button, std::vector<std::string> act,
                 std::vector<std::string> windows = {}) {
    return {.name = std::move(name),
            .save = std::move(save),
            .button = std::string(button),
            .act = std::move(act),
            .windows = std::move(windows)};
}

/// What the end of a contest owes the player.
enum class Owed { Nothing, RankReward };

/// A day's contest that ends at midnight, with the player in the level given up before it ends.
TimedEnd Contest(std::string name, std::string save, Owed owed) {
    const bool reward = owed == Owed::RankReward;
    return {
        .name = std::move(name),
        .save = std::move(save),
        .button = HubButton("League"),
        .act = kClaim,
        .windows = reward ? std::vector<std::string>{"LeagueRankWin", "LeagueEndWin", "GatherBeginWin"}
                          : std::vector<std::string>{"LeagueEndWin", "GatherBeginWin", "GatherWin"},
        // The rank reward is claimed in the window that the hub shows.
        .settledInTheHub = reward ? Joined(kContestKeys, {"gold", "diamonds", "commonitem"}) : kContestKeys,
        .leave = Leave::Quit,
    };
}

}  // namespace

const std::vector<TimedEnd>& TimedEnds() {
    static const std::vector<TimedEnd> table{
        // A day with a task ready to claim.
        Feature("DailyTasks",
                "set todaytasknexttime 20260306000000\nset todaytaskids 101-102-107\nset maintasknum_101 2\n"
                "set todaytaskdayreward 2",
                HubButton("TodayTask"), kClaim, {"TodayTaskWin"}),
        // A day whose three tasks are all claimed.
        Feature("TaskLadder",
                "set todaytasknexttime 20260306000000\nset todaytaskids 101-102-107\nset maintaskreceved_101 1\n"
                "set maintaskreceved_102 1\nset maintaskreceved_107 1\nset todaytaskdayreward 6",
                HubButton("TodayTask"), kClaim, {"TodayTaskWin"}),
        // A player who has come on four days, the last of them today.
        Feature("DaysPlayed",
                "set maintasknum_9 4\nset lastlogintime 20260305080000\nset firstlogintime 20260301080000",
                HubButton("Achievement"), kClaim),
        // Signed today, on the second day of the week.
        Feature("SignIn", "set signdays 2\nset signcount 2", HubButton("Sign"), Taking("SignWin/btnSign"), {"SignWin"}),
        // Three steps of the video ladder taken today.
        Feature("VideoLadder",
                "set watchadrefreshtime 20260306000000\nset watchadprogress 3\nset watchadciclenum 2\n"
                "host playRewardVideo ok",
                HubButton("FreeAd"), Taking("AdWin/btnWatch")),
        // The day's free diamonds taken up to the fourth, the next one due before midnight but not taken.
        Feature("DailyFreeDiamonds",
                "set receivedfreegifttime 20260305230000\nset receivedfreegifttimes 3\nhost playRewardVideo ok",
                HubButton("Add"), Taking("StoreWin/btnClaim")),
        // All of the day's double-gold offers made.
        {
            .name = "DoubleGold",
            .save = "set TodayLookAdGetDoubleTimes 5\nset TodayLookAdGetDoubleTime 20260305110000",
        },
        // A streak of two that ends with the day.
        Feature("WinStreak",
                "set chapterprogress_11 11116\nset winstreakendtime 20260306000000\nset winstreakendconfid 1\n"
                "set winstreakcount 2\nset maxwinstreakcount 2",
                HubButton("WinStreak"), kClaim, {"WinStreakWin"}),
        // A come-back challenge under way, its window seen today.
        Feature("ComeBack",
                "set chapterprogress_11 11112\nset comebackstatus 1\nset comebackpasslevelnum 1\n"
                "set lastofflinetime 20260305110000\nset TodayComplate_ComeBackPassLevelWin 20260305080000",
                HubButton("ComeBack"), Taking("ComeBackPassLevelWin/btnGet"), {"ComeBackPassLevelWin"}),
        // The day's contest, two likes short of its ticket.
        Contest("League", "include saves/league\ninclude saves/quiet", Owed::Nothing),
        // Without a ticket, in the promotion zone.
        Contest("LeagueNoTicketPromoted", kLeagueThirdAtTheEnd, Owed::Nothing),
        // The same, the player seventh, between the zones.
        Contest("LeagueNoTicketBetween", kLeagueSeventhAtTheEnd, Owed::Nothing),
        // The day's contest with its ticket taken, so that its end owes a rank reward.
        Contest("LeagueRankReward", "include saves/league\ninclude saves/quiet\nset leagueticketsreceved 1",
                Owed::RankReward),
        // The same, third, so that the claim pays the podium's reward and the next contest is a tier higher.
        Contest("LeagueRankRewardPromoted", kLeagueThirdAtTheEnd + "\nset leagueticketsreceved 1", Owed::RankReward),
        // A season that ends at midnight with rewards left to claim.
        {
            .name = "PassSeason",
            .save = "include saves/season\ninclude saves/quiet\nset battelpassendtime 20260306000000\n"
                    "set chapterprogress_11 11117\nset upgradeitemlevel_11005 3\nset upgradeitemlevel_11006 3\n"
                    "set upgradeitemlevel_11007 3",
            .button = HubButton("BattlePass"),
            .act = kClaim,
            .windows = {"BattlePassWin"},
            // The window that tells of the season's end pays what was left unclaimed.
            .settledInTheHub = {"battlepassfreegetlv", "battlepassgoldgetlv", "gold", "commonitem"},
            .mayDiffer = {{"battelpassendtime",
                           "the level won is 11118, at which a start of play that finds the season "
                           "over puts the next one off by a season's length"}},
        },
        // A season that ended a day ago, so the next may start at midnight.
        Feature("PassNextSeason",
                "set chapterprogress_11 11116\nset battlepassid 1\nset battelpassendtime 20260305000000\n"
                "set battlepasslv 0\nset battlepassscore 0",
                HubButton("BattlePass"), kClaim),
        // A pot that ends at midnight, before a win.
        Feature("SavingPot",
                "set savingpotendtime 20260306000000\nset savingpotnexttime 20260306020000\n"
                "set savingpotnum 40\nset savingpotisbuy 0\nhost pay ok",
                HubButton("SavingPot"), Taking("SavingPotWin/btnAction")),
        // A pot that runs on past midnight, filled by the win after it.
        Feature("SavingPotFilled",
                "set savingpotendtime 20260308000000\nset savingpotnexttime 20260308020000\n"
                "set savingpotnum 40\nset savingpotisbuy 0\nhost pay ok",
                HubButton("SavingPot"), Taking("SavingPotWin/btnAction")),
        // A bought pot, and the next one due at midnight.
        {
            .name = "NextSavingPot",
            .save = "set savingpotendtime 20260305100000\nset savingpotnexttime 20260306000000\n"
                    "set savingpotnum 40\nset savingpotisbuy 1\nhost pay ok",
            .button = HubButton("SavingPot"),
            .act = {"SavingPotWin/btnAction", "DisplayItemWin/btnClose"},
            .leave = Leave::Quit,
            .mayDiffer = {{"savingpotnexttime", "the wait after the new pot is drawn by chance when the pot opens"}},
        },
        // An offer whose time ends at midnight.
        Feature("GiftBag",
                "set giftbagunlockstatus_newcomer 1\nset GiftBagEndTime_newcomer 20260306000000\nhost pay ok",
                HubButton("GiftGroup"), Taking("*=¥")),
        // An offer that closed a day ago and opens again at midnight.
        Feature("GiftBagAgain",
                "set giftbagunlockstatus_energy 1\nset GiftBagEndTime_energy 20260305000000\nhost pay ok",
                HubButton("GiftGroup"), Taking("*=¥")),
        // The day's last spur ticket, taken on the spur map.
        {
            .name = "SpurTickets",
            .save = "include saves/spur\ninclude saves/quiet\nset spurleveltickettime 20260305100000\n"
                    "set commonitem_10 1\nhost playRewardVideo ok",
            .button = std::string(kSpurTickets),
            .act = kClaim,
            // The level crossed takes the last day's ticket; the day's new tickets come on the spur map.
            .spentAtStart = {"commonitem_10"},
            .spentShownBy = {"FightTicket/txtSpurTicket", "SpurLevelTicketWin"},
            .settledInTheHub = Joined(kContestKeys, {"spurleveltickettime"}),
            .leave = Leave::Quit,
            .road = Road::Spur,
        },
        // Energy below the cap, its next point due at midnight: one point comes twenty minutes after the start of play,
        // and the next one a recovery later.
        {
            .name = "Energy",
            .save = "set energy 2\nset energyupdatetime 20260305234000",
            .button = HubButton("Energy"),
            .spentAtStart = {"energy", "energyupdatetime"},
            .leave = Leave::Quit,
        },
        // Unlimited energy that ends at midnight, before a loss.
        {
            .name = "UnlimitedEnergy",
            .save = "set unlimitedenergyendtime 20260306000000",
            .button = HubButton("Energy"),
            .spentAtStart = {"energy", "energyupdatetime"},
            .leave = Leave::Quit,
        },
    };
    return table;
}

}  // namespace bellhop
