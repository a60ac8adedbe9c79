#include <string>

#include "tests/app/Sweep.h"

namespace bellhop {
namespace {

/// Waits for the reward window and closes it.
std::string TakeReward(const std::string& tap) {
    return tap + "\nuntil DisplayItemWin\ntap DisplayItemWin/btnClose\ngone DisplayItemWin\nwait 1";
}

/// A flow that takes a reward by a tap on its screen and goes back to the hub.
SweptFlow RewardFlow(std::string name, std::string save, std::string screen, const std::string& tap,
                     std::string doneKey) {
    return {.name = std::move(name),
            .save = std::move(save),
            .screen = std::move(screen),
            .act = TakeReward(tap) + "\nhub",
            .doneKey = std::move(doneKey)};
}

/// Writes a field of the back office.
std::string OfficeField(const std::string& field, const std::string& text) {
    return "tap " + field + "/field\nkey erase 30\ntype " + text + "\n";
}

/// The inn's first room at level 2, its upgrade under way for five minutes more, the room's longest delivery, unless
/// `delivery` says otherwise.
std::string RoomUpgrade(const std::string& delivery = "20260305120500") {
    return "include saves/early\nset upgradeitemlevel_11002 2\nset upgradeitemtime_11002 " + delivery;
}

/// The inn's fifth level, with the upgrades that 5000 gold buys and 100 diamonds.
constexpr const char* kFifthLevel = "start-level 11105 5000\nkill\nset diamonds 100";

/// The first hotel's spur road at that level, with the upgrades that plenty of gold buys.
std::string SpurLevel(int level) {
    return "include saves/spur\nstart-level " + std::to_string(level) + " 90000\nkill";
}

/// Starts the spur level by the button of its start pop-up, which names its difficulty.
std::string StartSpurLevel(const std::string& button) {
    return "hub\ntap MainWin/btnSpurLevel\nuntil SpurLevelWin\ntap SpurLevelWin/btnLevelInfo\ntap SpurLevelStartWin/" +
           button + "\nuntil FightWin";
}

/// A won spur level's pack is paid when the spur road next shows, which after a kill is when the player opens it.
constexpr const char* kOpenSpurRoad = "hub\ntap MainWin/btnSpurLevel\nuntil SpurLevelWin\nwait 3\nhub";

/// A track's claim marks: so many claimed, and then one not.
std::string ClaimMarks(int claimed, bool oneLeft) {
    std::string marks;
    for (int i = 0; i < claimed; ++i) {
        marks += marks.empty() ? "1" : "-1";
    }
    return oneLeft ? marks + "-0" : marks;
}

/// The gold pass at its level 27, whose gold reward, the privilege of instant delivery, is the only one left to claim,
/// while a room upgrade is under way.
std::string PassAtTheInstantDelivery() {
    return "include saves/season\nset battlepasshasbuy 1\nset commonitem_8 1\nset battlepasslv 27\n"
           "set battlepassscore 0\nset battlepassfreegetlv " +
           ClaimMarks(28, false) + "\nset battlepassgoldgetlv " + ClaimMarks(27, true) +
           "\nset upgradeitemlevel_11002 2\nset upgradeitemtime_11002 20260305120500";
}

constexpr const char* kOpenRoom =
    "hub\ntap MainWin/btnUpgrade\nuntil UpgradeWin\nwait 1\ndrag 450 800 450 100\nwait 1\n"
    "tap UpgradeWin/Cell#1\nwait 1";

/// The offer that a level unlocks opens when the level is left through its windows. After a kill in between, or a
/// disk that fails until then, the level is over at the next launch and the offer opens when a level is next left.
const Excuse kOfferOfTheLevel = {"giftbagunlockstatus", "the level's offer opens when a level is next left",
                                 kAnyKill | Sweep::FailedUntilKilled, "MainWin"};

/// The result window counts a double-gold offer when it makes one, once it has counted the gold up and shows its way
/// on; a kill before then, or a disk that fails from before then, makes none: the player has one offer more that day.
const Excuse kDoubleGoldOffers[] = {
    {"TodayLookAdGetDoubleTimes", "the day's double-gold offers, which a result window that never showed did not count",
     kAnyKill | Sweep::FailedUntilKilled, "FightResultWin/btnNext"},
    {"TodayLookAdGetDoubleTime", "the day of that count", kAnyKill | Sweep::FailedUntilKilled,
     "FightResultWin/btnNext"},
};

/// The analytics mark of a first order is set when the order is made. When the disk fails from then until a kill, it
/// is lost, and the host delivers the order again without a new one.
const Excuse kFirstOrderMark = {
    "initorder", "a report to the analytics of a first order, lost with the write; the order is delivered again",
    Sweep::FailedUntilKilled};

/// A purchase that the host answers, gone through from its screen: done once the spend is counted. The analytics mark
/// of a first order may be lost with a write that fails until a kill.
SweptFlow PurchaseFlow(std::string name, std::string save, std::string screen, std::string act) {
    return {.name = std::move(name),
            .save = std::move(save),
            .screen = std::move(screen),
            .act = std::move(act),
            .doneKey = "TotalConsumRMB",
            .mayDiffer = {kFirstOrderMark}};
}

/// The inn's fourteenth level, whose victory pays for its likes, smiles and matching keys and for keeping its
/// condition, with the upgrades that 5000 gold buys.
constexpr const char* kBonusLevel = "start-level 11114 5000\nkill";

/// An offer that a level unlocks is listed as new when the level is left. After a kill in between, the next start
/// unlocks it without listing it, as it unlocks every offer of a level that lies behind the player.
const Excuse kNewOfferOfTheLevel = {
    "giftbagnewopenids", "the level's offer, unlocked at the next start after a kill before the level is left",
    kAnyKill | Sweep::FailedUntilKilled, "MainWin"};

/// A main level started from the hub, won and left through its result window, which unlocks an offer and makes a
/// double-gold offer.
SweptFlow LevelVictory(std::string name, std::string save) {
    return {.name = std::move(name),
            .save = std::move(save),
            .screen = "hub\nstart-level",
            .act = "play-level\ntap FightResultWin/btnNext\nhub",
            .doneKey = "chapterprogress_11",
            .fromLevelEnd = true,
            .mayDiffer = {kDoubleGoldOffers[0], kDoubleGoldOffers[1], kNewOfferOfTheLevel}};
}

/// From the hub into the next main level, until the level is lost for want of play and offers a revive.
constexpr const char* kUntilRevive = "hub\nstart-level\nuntil ReLiveWin 300";

/// A day of the win streak at 3 wins, while the inn's sixteenth level is next, with the diamonds that keeping it costs.
constexpr const char* kRunningStreak =
    "set chapterprogress_11 11116\nset diamonds 100\nset winstreakendtime 20260306000000\n"
    "set winstreakendconfid 2\nset winstreakcount 3\nset maxwinstreakcount 3";

/// The day's first two tasks claimed and the third reached, on the last step of the gift ladder.
constexpr const char* kLastTaskOfTheDay =
    "include saves/early\nset chapterprogress_11 11109\nset todaytasknexttime 20260306000000\n"
    "set todaytaskids 101-102-107\nset maintasknum_101 2\nset maintasknum_102 20\nset maintaskreceved_102 1\n"
    "set maintasknum_107 400\nset maintaskreceved_107 1\nset todaytaskdayreward 6";

/// Logs in on a new device with an account whose id a script can type into the back office.
constexpr const char* kLogInAsPayer =
    "launch\nuntil SurePopWin\ntap SurePopWin/btnSure\ntap btnPlayGame\ntap HostRealName/btnOk\ntap btnPlayGame\n"
    "tap HostLogin/input\nkey erase 12\ntype payer1\ntap HostLogin/btnOk\nhub\n";

/// A full saving pot, and a mail from the back office that re-issues its purchase to the player.
std::string PotReissuedByMail() {
    return std::string("set chapterprogress_11 11110\nset diamonds 0\ninclude saves/quiet\n") + kLogInAsPayer +
           "set savingpotnum 250\nback-office MailBackStage\ntap target/field\ntap List/*=补单邮件\n" +
           OfficeField("roleid", "PAYER1") +
           // The pot's row lies below the list's fold; slow drags do not fling it past.
           "tap storeid/field\ndrag 559 400 559 700 2\ndrag 559 400 559 700 2\ndrag 559 400 559 700 2\n"
           "tap List/*=121:\ntap btnSend\ntext AlertTip 发布成功\nkill";
}

}  // namespace

const std::vector<SweptFlow>& SweptFlows() {
    // Each act ends once the game is at rest: the reward shown and closed, the window or the hub still.
    static const std::vector<SweptFlow> flows = {
        {.name = "MainLevelVictory",
         .save = kFifthLevel,
         .screen = "hub\nstart-level",
         .act = "play-level\ntap FightResultWin/btnNext\nhub",
         .doneKey = "chapterprogress_11",
         .fromLevelEnd = true,
         .mayDiffer = {kDoubleGoldOffers[0], kDoubleGoldOffers[1]}},
        {.name = "MainLevelLoss",
         .save = kFifthLevel,
         .screen = "hub\nstart-level",
         .act = "until ReLiveWin 300\ntap ReLiveWin/btnCloseRelive\nuntil FailWin\nhub",
         .doneKey = "levelfailnum_11",
         .fromLevelEnd = true,
         .mayDiffer = {kOfferOfTheLevel}},
        {.name = "MainLevelRevive",
         .save = std::string(kFifthLevel) + "\nset zuanshirelive 1",
         .screen = "hub\nstart-level\nuntil ReLiveWin 300",
         .act = "tap ReLiveWin/btnDiamondRelive\nwait 2",
         .doneKey = "diamonds"},
        {.name = "ProgressGift",
         .save = "start-level 11110 5000\nkill",
         .screen = "hub\nstart-level",
         .act = "play-level\ntap FightResultWin/btnNext\nuntil PassLevelRewardWin\ntap PassLevelRewardWin/btnOk\n"
                "tap PassLevelRewardWin/btnClose\nhub",
         .doneKey = "chapterprogress_11",
         .fromLevelEnd = true,
         .mayDiffer = {kDoubleGoldOffers[0], kDoubleGoldOffers[1]}},
        {.name = "HotelUnlock",
         .save = "start-level 11120 90000\nkill",
         .screen = "hub\nstart-level",
         .act = "play-level\ntap FightResultWin/btnNext\ntap HotelUnlockWin/btnGo\ntap DisplayItemWin/btnClose\n"
                "until ChapterWin\ntap ChapterWin/btnExit\nhub",
         .doneKey = "chapterprogress_11",
         .fromLevelEnd = true},
        {.name = "HardLevelVictory",
         .save = "start-level 11115 5000\nkill",
         .screen = "hub\nstart-level",
         .act = "play-level\ntap FightResultWin/btnNext\nhub",
         .doneKey = "chapterprogress_11",
         .fromLevelEnd = true},
        {.name = "SpurLevelVictory",
         .save = SpurLevel(11505),
         .screen = StartSpurLevel("btnDifficulty"),
         .act = "play-level\ntap FightResultWin/btnNext\nhub",
         .settle = kOpenSpurRoad,
         .doneKey = "spurlevel",
         .fromLevelEnd = true},
        {.name = "SpurLevelLoss",
         .save = SpurLevel(11508),
         .screen = StartSpurLevel("btnEasy"),
         .act = "tap SpurLevelFailWin/btnCloseRePlay 200\nhub",
         .doneKey = "spurlevel",
         .doneKeyKept = "a loss leaves the spur road where it was",
         .fromLevelEnd = true,
         .mayDiffer = {{"firstfinishlevel",
                        "a kill while the loss is shown, or a disk that fails from then until a kill, ends the level "
                        "at the next launch, without the report of its end",
                        kAnyKill | Sweep::FailedUntilKilled, "MainWin"}}},
        PurchaseFlow("StorePaidPack", "set chapterprogress_11 11104\nset diamonds 0", "hub\ntap MainWin/btnAdd\nwait 1",
                     TakeReward("tap StoreWin/StoreCell#0/bottom/btnBuy")),
        {.name = "StoreDailyDiamonds",
         .save = "set chapterprogress_11 11104\nset diamonds 0",
         .screen = "hub\ntap MainWin/btnAdd\nwait 1",
         .act = TakeReward("tap StoreWin/btnClaim"),
         .doneKey = "diamonds"},
        PurchaseFlow("GiftBagSecondTwin",
                     "set chapterprogress_11 11115\nset diamonds 0\nset GiftBagBuyStatus_twin_small 1\nhost pay ok 0.1",
                     "hub\ntap MainWin/btnGiftGroup\ntap GiftBagListWin/btnGift#2\nuntil DoubleGiftWin",
                     TakeReward("tap DoubleGiftWin/btnGift2")),
        PurchaseFlow("SavingPot", "set chapterprogress_11 11110\nset diamonds 0\nhub\nset savingpotnum 250",
                     "hub\ntap MainWin/btnSavingPot\nuntil SavingPotWin",
                     TakeReward("tap SavingPotWin/btnAction") + "\ngone SavingPotWin"),
        {.name = "VideoLadder",
         .save = "set chapterprogress_11 11107\nset diamonds 0",
         .screen = "hub\ntap MainWin/btnFreeAd\nuntil AdWin",
         .act = TakeReward("tap AdWin/btnWatch"),
         .doneKey = "watchadprogress"},
        {.name = "UpgradeByGold",
         .save = RoomUpgrade("") + "\nset gold 450",
         .screen = kOpenRoom,
         .act = "tap UpgradeWin/btnUpgrade\nsee MainWin/objUpgrade\nhub",
         .doneKey = "gold"},
        {
            .name = "UpgradeByExchange",
            .save = RoomUpgrade("") + "\nset gold 400",
            .screen = kOpenRoom,
            .act = "tap UpgradeWin/btnUpgrade\ntap NotEnoughWin/btnGo\nsee MainWin/objUpgrade\nhub",
            .doneKey = "gold",
        },
        {.name = "UpgradeHastenedByPrivilege",
         .save = "include saves/season\nset upgradeitemlevel_11002 2\nset upgradeitemtime_11002 20260305120500\n"
                 "host pay ok 0.1",
         .screen = "hub\ntap MainWin/btnBattlePass\nuntil BattlePassWin\nwait 1\ntap BattlePassWin/btnGold\n"
                   "until BattlePassGoldWin",
         .act = TakeReward("tap BattlePassGoldWin/btnBuy") + "\nhub",
         .doneKey = "battlepasshasbuy",
         .mayDiffer = {kFirstOrderMark}},
        RewardFlow("UpgradeDeliveredByPrivilege", PassAtTheInstantDelivery(),
                   "hub\ntap MainWin/btnBattlePass\nuntil BattlePassWin\nwait 1", "tap gold/btnGet",
                   "battlepassgoldgetlv"),
        {.name = "UpgradeFinishedByDiamonds",
         .save = RoomUpgrade(),
         .screen = kOpenRoom,
         .act = "tap UpgradeWin/btnAccelerate\ntap ExpressWin/btnReceive\ngone ExpressWin\nhub",
         .doneKey = "diamonds"},
        {.name = "UpgradeHastenedByVideo",
         .save = RoomUpgrade(),
         .screen = kOpenRoom,
         .act = "tap UpgradeWin/btnAdAccelerate\nwait 3\nhub",
         .doneKey = "upgradeitemtime_11002"},
        {.name = "UpgradeDelivery",
         .save = RoomUpgrade("") + "\nhub\nset upgradeitemtime_11002 20260305110000\nset gold 0",
         .screen = "",
         .act = "until ExpressWin 40\ntap ExpressWin/btnReceive\ngone ExpressWin\nhub",
         .doneKey = "upgradeitemlevel_11002",
         .atLogin = true},
        {.name = "DailyTask",
         .save = "include saves/early\nset chapterprogress_11 11109\nset todaytasknexttime 20260306000000\n"
                 "set todaytaskids 101-102-107\nset maintasknum_101 2",
         .screen = "hub\ntap MainWin/btnTodayTask\nuntil TodayTaskWin",
         .act = "tap TodayTaskWin/task1/btnReceive\nwait 2",
         .doneKey = "maintaskreceved_101"},
        {.name = "Achievement",
         .save = "include saves/early\nset chapterprogress_11 11109\nset maintasknum_1 80\nset maintaskreceved_1 11",
         .screen = "hub\ntap MainWin/btnAchievement\nuntil AchievementWin",
         .act = "tap AchievementWin/Cell#0/btnReceive\nwait 2",
         .doneKey = "maintaskreceved_1"},
        {.name = "SignIn",
         .save = "include saves/early\nset chapterprogress_11 11105\nset signtime none",
         .screen = "until SignWin",
         .act = TakeReward("tap SignWin/btnSign") + "\nhub",
         .doneKey = "signtime",
         .atLogin = true},
        {.name = "BattlePassFreeReward",
         .save = "include saves/season",
         .screen = "hub\ntap MainWin/btnBattlePass\nuntil BattlePassWin\nwait 1",
         .act = TakeReward("tap Cell#7/free/btnGet"),
         .doneKey = "battlepassfreegetlv"},
        {.name = "WinStreakGift",
         .save = "set chapterprogress_11 11115\nset diamonds 0\nset winstreakendtime 20260306000000\n"
                 "set winstreakendconfid 2\nset winstreakcount 3\nset maxwinstreakcount 3",
         .screen = "hub\ntap MainWin/btnWinStreak\nuntil WinStreakWin",
         .act = TakeReward("tap WinStreakWin/gift1/btnGift"),
         .doneKey = "winstreakreceivegift"},
        {.name = "ComeBackGift",
         .save = "include saves/early\nset chapterprogress_11 11111\nhub\nclose\nclock +86760\nset lastfightresult 2\n"
                 "set comebackstatus 0\nset todaytasknexttime 20260310000000\nset todaytaskids 101-102-107",
         .screen = "",
         .act = "until ComeBackRewardWin\n" + TakeReward("tap ComeBackRewardWin/btnGet") + "\nhub",
         .doneKey = "comebackrecievdstatus_2",
         .atLogin = true},
        RewardFlow("LeagueTicket", "include saves/league\nset leaguescorerank 晚风掌柜+112+1-MyName+40+2",
                   "hub\ntap MainWin/btnLeague\nuntil GatherWin\ntext GatherWin/txtBtnDes 领取",
                   "tap GatherWin/btnPlay", "leagueticketsreceved"),
        // The day's contest with its ticket taken, met again after its midnight: its rank reward waits at the login.
        {.name = "LeagueRankReward",
         .save = "include saves/league\ninclude saves/quiet\nset leagueticketsreceved 1\nhub\nclose\nclock +43300\n"
                 "set signtime 20260306080000\nset TodayComplate_TodayTaskWin 20260306080000\n"
                 "set TodayComplate_WinStreakWin 20260306080000\nset todaytasknexttime 20260307000000\n"
                 "set todaytaskids 101-102-107",
         .screen = "",
         // The way back to the hub claims there; the goals that the last hours reached are shown first, then the rank's
         // reward, then how the contest ended.
         .act = "until LeagueRankWin\nhub",
         .doneKey = "leaguecfgid",
         .atLogin = true,
         .mayDiffer = {{"leaguescorerank", "the next contest's simulated players, drawn by chance as it starts",
                        kAnyKill | Sweep::FailedUntilKilled, "LeagueEndWin"},
                       {"TodayComplate_GatherWin",
                        "the next contest's window opens by itself at a login, and in a running game only at the next "
                        "return to the hub"}}},
        {.name = "Mail",
         .save = "include saves/early\ninclude saves/quiet\nhub\nback-office MailBackStage\n" +
                 OfficeField("mailname", "70032") + OfficeField("des", "70033") + OfficeField("item", "1002,5") +
                 "tap btnSend\ntext AlertTip 发布成功\nkill",
         .screen = "hub\ntap MainWin/btnMail\ntap MailCell#0",
         .act = "tap objGet\nsee objDel\nhub",
         .doneKey = "diamonds"},
        {.name = "GiftCode",
         .save = "set chapterprogress_11 11104\nset diamonds 0",
         .screen = "hub\ntap MainWin/btnSet\ntap SetWin/btnShowExchange\ntap SetWin/objInputField\nkey erase 20\n"
                   "type Bellhop888",
         .act = TakeReward("tap SetWin/btnExchange"),
         .doneKey = "diamonds"},
        // A victory that pays bonus rows besides the level's gold.
        LevelVictory("BonusLevelVictory", kBonusLevel),
        // A victory during a pass season, which scores it.
        LevelVictory("PassSeasonVictory", "include saves/season\nstart-level 11118 90000\nkill"),
        // The result window's double, from the video's answer on. Until the answer a kill rightly leaves the payout
        // single, as the window that offers it does not come back.
        {.name = "ResultDoubledByVideo",
         .save = kBonusLevel,
         .screen = "hub\nstart-level\nplay-level\ntap FightResultWin/btnDouble\ngone FightResultWin/btnDouble",
         .act = "tap FightResultWin/btnNext\nhub",
         .doneKey = "gold",
         .doneKeyKept = "the doubled gold is paid at the video's answer, before the act",
         .mayDiffer = {kNewOfferOfTheLevel}},
        // From the second hotel on, a player who has not paid lately is offered the video in place of the paid revive.
        {.name = "MainLevelReviveByVideo",
         .save = "start-level 12105 90000\nkill\nset zuanshirelive 1",
         .screen = kUntilRevive,
         .act = "tap ReLiveWin/btnAdRelive\nwait 2",
         .doneKey = "maintasknum_13"},
        PurchaseFlow("MainLevelRevivePaid", std::string(kFifthLevel) + "\nset zuanshirelive 1", kUntilRevive,
                     "tap ReLiveWin/btnMoneyRelive\nwait 2"),
        // The streak broken by a loss and kept for diamonds, from the keeping on. Until then a kill rightly gives the
        // streak up, as the count is saved at the loss and the offer does not come back.
        {.name = "WinStreakKept",
         .save = kRunningStreak,
         .screen = std::string(kUntilRevive) +
                   "\ntap ReLiveWin/btnCloseRelive\nuntil FailWin\ntap FailWin/btnCloseRePlay\nuntil WinStreakWin\n"
                   "tap WinStreakWin/btnGotContinue",
         .act = "tap WinStreakWin/btnPlay\nhub",
         .doneKey = "winstreakcount",
         .doneKeyKept = "the streak's count is kept as it was before the loss"},
        // The day's last claim, which pays the ladder's last gift and takes the ladder back to its first step.
        RewardFlow("DailyTaskLadderGift", kLastTaskOfTheDay, "hub\ntap MainWin/btnTodayTask\nuntil TodayTaskWin",
                   "tap TodayTaskWin/task1/btnReceive", "todaytaskdayreward"),
        // A purchase that a mail re-issues: the pot's row grants its gold, and the pot its diamonds.
        RewardFlow("MailStorePurchase", PotReissuedByMail(), "hub\ntap MainWin/btnMail\ntap MailCell#0", "tap objGet",
                   "TotalConsumRMB"),
        // The host answers without the order's id, again a second later, and once more after the next login, which
        // the slow backend has not yet given the save.
        PurchaseFlow(
            "PaymentAnswerRepeated", "set chapterprogress_11 11104\nset diamonds 0\nhost pay repeat\nbackend-late 1",
            "hub\ntap MainWin/btnAdd\nwait 1", TakeReward("tap StoreWin/StoreCell#0/bottom/btnBuy") + "\nwait 1"),
    };
    return flows;
}

}  // namespace bellhop
