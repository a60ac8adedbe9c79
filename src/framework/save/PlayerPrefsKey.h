#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>

#include "framework/save/DataKey.h"

/// The catalogue of save keys. The texts are stored on devices and in cloud records, so none may ever change.
namespace bellhop::PlayerPrefsKey {

/// Every key, in the order of the cloud record.
std::span<const DataKey> GetDataKeyDic();

/// Whether exactly this text is catalogued; a per-id key is not.
bool HasKey(std::string_view key);

/// Null when the text is not catalogued.
const DataKey* GetDataKey(std::string_view key);

/// The catalogued part of a stored key: what comes before its first "_".
std::string_view GetDefKey(std::string_view key);

/// The stored key of one object: "chapterprogress_11".
template <class Id>
std::string FormatSaveDataKey(std::string_view sign, const Id& id) {
    return fmt::format("{}_{}", sign, id);
}

inline constexpr bool kSynced = true;
inline constexpr bool kLocal = false;

/// Unused; kept for older saves.
inline constexpr DataKey UpLoadOnlineData{"uploadonlinedata", SaveType::Int, kLocal};
/// Union id of the attribution report.
inline constexpr DataKey WxUuid{"wxuuid", SaveType::String, kSynced};
/// Unused; kept for older saves.
inline constexpr DataKey AbTest{"abtest", SaveType::String, kSynced};
/// Unused; kept for older saves.
inline constexpr DataKey GdtClikId{"gdtclickid", SaveType::String, kSynced};
/// Unused; kept for older saves.
inline constexpr DataKey TTClickId{"ttclickid", SaveType::String, kSynced};
/// Role id of the last login.
inline constexpr DataKey ACCOUNT{"account", SaveType::String, kLocal};
/// Player name.
inline constexpr DataKey RoleName{"rolename", SaveType::String, kSynced};
/// Avatar id.
inline constexpr DataKey RoleHead{"rolehead", SaveType::Int, kLocal};
/// Avatar frame id.
inline constexpr DataKey RoleHeadBox{"roleheadbox", SaveType::Int, kLocal};
/// Gold while the current hotel's gold item is the base gold item.
inline constexpr DataKey GOLD{"gold", SaveType::Int, kSynced};
/// Diamonds.
inline constexpr DataKey DIAMONDS{"diamonds", SaveType::Int, kSynced};
/// Count of an item, other hotels' gold included; one per item id.
inline constexpr DataKey CommonItem{"commonitem", SaveType::Int, kSynced};
/// Installation level, default 1; one per installation id.
inline constexpr DataKey UpgradeItemLevel{"upgradeitemlevel", SaveType::Int, kSynced};
/// Delivery time of an installation upgrade; one per installation id.
inline constexpr DataKey UpGradeItemTime{"upgradeitemtime", SaveType::String, kSynced};
/// The running delivery has been halved by the fast-delivery privilege, 1; one per installation id.
inline constexpr DataKey UpGradeItemHalved{"upgradeitemhalved", SaveType::Int, kSynced};
/// Furthest level of a hotel; one per chapter id.
inline constexpr DataKey CHAPTERPROGRESS{"chapterprogress", SaveType::Int, kSynced};
/// The hotel whose requirement was passed and whose unlock pop-up, with its pack, is still to show; 0 for none.
inline constexpr DataKey HotelUnlockOwed{"hotelunlockowed", SaveType::Int, kSynced};
/// Win-streak end time.
inline constexpr DataKey WinStreakEndTime{"winstreakendtime", SaveType::String, kSynced};
/// Win-streak configuration id.
inline constexpr DataKey WinStreakConfig{"winstreakendconfid", SaveType::Int, kSynced};
/// Current win streak.
inline constexpr DataKey WINSTREAEKCOUNT{"winstreakcount", SaveType::Int, kSynced};
/// Best win streak.
inline constexpr DataKey MAXWINSTREAEKCOUNT{"maxwinstreakcount", SaveType::Int, kSynced};
/// Win-streak gift state.
inline constexpr DataKey WINSTREAEKRECEIVEGIFT{"winstreakreceivegift", SaveType::Int, kSynced};
/// Position in the seven-day sign-in cycle.
inline constexpr DataKey SIGNDAYS{"signdays", SaveType::Int, kSynced};
/// Date of the last sign-in.
inline constexpr DataKey SIGNTIME{"signtime", SaveType::String, kSynced};
/// Sign-in count.
inline constexpr DataKey SIGNCOUNT{"signcount", SaveType::Int, kSynced};
/// Redemption code used, "1"; one per redemption code.
inline constexpr DataKey GIFTCODE{"giftcode", SaveType::String, kSynced};
/// Finished guide groups.
inline constexpr DataKey GUIDE{"guide", SaveType::String, kSynced};
/// Time of the last free daily gift.
inline constexpr DataKey ReceivedFreeGifTime{"receivedfreegifttime", SaveType::String, kSynced};
/// Free daily gifts taken.
inline constexpr DataKey ReceivedFreeGifTimes{"receivedfreegifttimes", SaveType::Int, kSynced};
/// Last login time, for consecutive login days.
inline constexpr DataKey LASTLOGINTIME{"lastlogintime", SaveType::String, kSynced};
/// Last payment time.
inline constexpr DataKey LASTRECHARGETIME{"lastrechargetime", SaveType::String, kSynced};
/// First login time.
inline constexpr DataKey FirstLoginTime{"firstlogintime", SaveType::String, kSynced};
/// Progress of a task; one per task id.
inline constexpr DataKey MAINTASKNUM{"maintasknum", SaveType::Int, kSynced};
/// Task reward taken; one per task id.
inline constexpr DataKey MAINTASKRECEVED{"maintaskreceved", SaveType::Int, kSynced};
/// Hotel profit time; one per chapter id.
inline constexpr DataKey HOTELPROFITTIME{"hotelprofittime", SaveType::String, kSynced};
/// Item already granted by a guide step, 1; one per guide event parameter.
inline constexpr DataKey GuideItem{"GuideItem", SaveType::Int, kSynced};
/// Energy.
inline constexpr DataKey ENERGY{"energy", SaveType::Int, kSynced};
/// Next energy recovery time.
inline constexpr DataKey ENERGYUPDATETIME{"energyupdatetime", SaveType::String, kSynced};
/// End of unlimited energy.
inline constexpr DataKey UNLIMITEDENERGYENDTIME{"unlimitedenergyendtime", SaveType::String, kSynced};
/// Waiter costume.
inline constexpr DataKey WaiterDressed{"waiterdressed", SaveType::Int, kLocal};
/// Receptionist costume.
inline constexpr DataKey ReceptionistDressed{"receptionistdressed", SaveType::Int, kLocal};
/// Watch-ad ladder refresh time.
inline constexpr DataKey WATCHADREFRESHTime{"watchadrefreshtime", SaveType::String, kLocal};
/// Watch-ad ladder progress.
inline constexpr DataKey WATCHADPROGRESS{"watchadprogress", SaveType::Int, kLocal};
/// Watch-ad ladder cycle.
inline constexpr DataKey WatchAdCicleNum{"watchadciclenum", SaveType::Int, kSynced};
/// End of a timed booster; one per item id.
inline constexpr DataKey LEVELITEMUSETIME{"levelitemusetime", SaveType::String, kLocal};
/// Time of the last once-a-day automatic opening; one per window name.
inline constexpr DataKey TodayComplate{"TodayComplate", SaveType::String, kLocal};
/// Opened automatically since the last return to the hub, 0 or 1; one per window name.
inline constexpr DataKey CurEixtComplate{"cureixtcomplate", SaveType::Int, kLocal};
/// Paid revive already bought, 1.
inline constexpr DataKey OneYuanRlive{"oneYuanRelive", SaveType::Int, kSynced};
/// Diamond revive already used, 1.
inline constexpr DataKey ZuanShiRlive{"zuanshirelive", SaveType::Int, kSynced};
/// Video-accelerated upgrade already used, 1.
inline constexpr DataKey AdUpGrade{"adupgrade", SaveType::Int, kSynced};
/// Gift bag bought; one per gift-bag name.
inline constexpr DataKey GiftBagBuyStatus{"GiftBagBuyStatus", SaveType::Int, kLocal};
/// Gift bag end time; one per gift-bag name.
inline constexpr DataKey GiftBagEndTime{"GiftBagEndTime", SaveType::String, kLocal};
/// Gift bag unlocked; one per gift-bag name.
inline constexpr DataKey GiftBagUnLockStatus{"giftbagunlockstatus", SaveType::Int, kLocal};
/// Gift-bag automatic opening index.
inline constexpr DataKey GiftBagOpenIndex{"giftbagopenindex", SaveType::Int, kLocal};
/// Gift bags newly opened.
inline constexpr DataKey GiftBagNewOpenIds{"giftbagnewopenids", SaveType::String, kLocal};
/// Gift-bag group.
inline constexpr DataKey GiftBagGroupId{"giftbaggroupid", SaveType::Int, kLocal};
/// A first payment order was placed, 1.
inline constexpr DataKey InitOrder{"initorder", SaveType::Int, kLocal};
/// Total amount paid.
inline constexpr DataKey TotalConsumRMB{"TotalConsumRMB", SaveType::Int, kSynced};
/// Double-gold videos watched today.
inline constexpr DataKey TodayLookAdGetDoubleTimes{"TodayLookAdGetDoubleTimes", SaveType::Int, kLocal};
/// Day of that count.
inline constexpr DataKey TodayLookAdGetDoubleTime{"TodayLookAdGetDoubleTime", SaveType::String, kLocal};
/// First purchase of a store row done; one per store id.
inline constexpr DataKey FirstRecharge{"firstrecharge", SaveType::Int, kLocal};
/// Unused; kept for older saves.
inline constexpr DataKey BackGroundTime{"backgroundtime", SaveType::String, kLocal};
/// Unused; kept for older saves.
inline constexpr DataKey WatchAdNum{"watchadnum", SaveType::Int, kLocal};
/// Settings window seen, 1.
inline constexpr DataKey SystemWinShow{"systemwinshow", SaveType::Int, kLocal};
/// Saving-pot end time.
inline constexpr DataKey SavingPotEndTime{"savingpotendtime", SaveType::String, kSynced};
/// Saving-pot next opening.
inline constexpr DataKey SavingPotNextTime{"savingpotnexttime", SaveType::String, kSynced};
/// Diamonds in the saving pot.
inline constexpr DataKey SavingPotNum{"savingpotnum", SaveType::Int, kSynced};
/// Saving pot bought.
inline constexpr DataKey SavingPotIsBuy{"savingpotisbuy", SaveType::Int, kSynced};
/// Daily-task refresh time.
inline constexpr DataKey TodayTaskNextTime{"todaytasknexttime", SaveType::String, kSynced};
/// Today's task ids.
inline constexpr DataKey TodayTaskIds{"todaytaskids", SaveType::String, kSynced};
/// Daily-task week-ladder position.
inline constexpr DataKey TodayTaskDayReward{"todaytaskdayreward", SaveType::Int, kSynced};
/// Battle-pass level.
inline constexpr DataKey BattlePassLv{"battlepasslv", SaveType::Int, kSynced};
/// Free-track levels taken.
inline constexpr DataKey BattlePassFreeGetLv{"battlepassfreegetlv", SaveType::String, kSynced};
/// Gold-track levels taken.
inline constexpr DataKey BattlePassGoldGetLv{"battlepassgoldgetlv", SaveType::String, kSynced};
/// Battle-pass activity id.
inline constexpr DataKey BattlePassId{"battlepassid", SaveType::Int, kSynced};
/// Battle-pass end time.
inline constexpr DataKey BattlePassEndTime{"battelpassendtime", SaveType::String, kSynced};
/// Battle-pass score.
inline constexpr DataKey BattlePassScore{"battlepassscore", SaveType::Int, kSynced};
/// Gold track bought.
inline constexpr DataKey BattlePassHasBuy{"battlepasshasbuy", SaveType::Int, kSynced};
/// Failures in a hotel; one per chapter id.
inline constexpr DataKey LevelFailNum{"levelfailnum", SaveType::Int, kSynced};
/// Come-back event state.
inline constexpr DataKey ComeBackStatus{"comebackstatus", SaveType::Int, kSynced};
/// Failure count stored with the last level result.
inline constexpr DataKey LastFightResult{"lastfightresult", SaveType::Int, kLocal};
/// Levels passed in the come-back event.
inline constexpr DataKey ComeBackPassLevelNum{"comebackpasslevelnum", SaveType::Int, kSynced};
/// Last time play started or the app lost focus.
inline constexpr DataKey LastOfflineTime{"lastofflinetime", SaveType::String, kSynced};
/// Come-back reward taken; one per reward, 1 or 2.
inline constexpr DataKey ComeBackRecievdStatus{"comebackrecievdstatus", SaveType::Int, kSynced};
/// League end time.
inline constexpr DataKey LeagueEndTime{"leagueendtime", SaveType::String, kSynced};
/// League tickets taken.
inline constexpr DataKey LeagueTicketsReceved{"leagueticketsreceved", SaveType::Int, kSynced};
/// League ranking list.
inline constexpr DataKey LeagueScoreRank{"leaguescorerank", SaveType::String, kSynced};
/// League rank.
inline constexpr DataKey LeagueRank{"leaguerank", SaveType::Int, kSynced};
/// League rank gift taken.
inline constexpr DataKey LeagueRankGiftReceved{"leaguerankgiftreceved", SaveType::Int, kSynced};
/// League configuration id.
inline constexpr DataKey LeagueCfgId{"leaguecfgid", SaveType::Int, kSynced};
/// Last ranking update of the simulated players.
inline constexpr DataKey LeagueLastRobotUpdate{"leaguelastrobotupdate", SaveType::String, kSynced};
/// Last gift update of the simulated players.
inline constexpr DataKey LeagueLastGiftRobotUpdate{"leaguelastgiftrobotupdate", SaveType::String, kSynced};
/// League total score.
inline constexpr DataKey LeagueTotalScore{"leaguetotalscore", SaveType::Int, kSynced};
/// Online times of the simulated players.
inline constexpr DataKey LeagueRobotOnlineTimes{"lgrbolt", SaveType::Int, kSynced};
/// The league's collective total up to which its goals have been paid.
inline constexpr DataKey LeaguePaidScore{"leaguepaidscore", SaveType::Int, kSynced};
/// Avatar owned, "1"; one per head id.
inline constexpr DataKey HeadHold{"headhold", SaveType::String, kSynced};
/// Current spur level, default 11501.
inline constexpr DataKey SpurLevel{"spurlevel", SaveType::Int, kSynced};
/// Spur-level ticket refresh time.
inline constexpr DataKey SpurLevelTicketTime{"spurleveltickettime", SaveType::String, kSynced};
/// The spur level whose pack was won and is still to be paid; 0 for none.
inline constexpr DataKey SpurRewardOwed{"spurrewardowed", SaveType::Int, kSynced};
/// A mail whose receipt the store may have heard of while its goods are not yet saved, "1"; one per mail id and
/// account, "mailreceiving_<mail id>_<open id>". None means that no receipt is under way. Older builds wrote
/// "mailreceiving_<mail id>", which holds for whichever account logs in.
inline constexpr DataKey MailReceiving{"mailreceiving", SaveType::Int, kLocal};
/// First entry of a level already reported; one per chapter and level id.
inline constexpr DataKey FirstEnterLevel{"firstenterlevel", SaveType::Int, kLocal};
/// First finish of a level already reported; one per chapter and level id.
inline constexpr DataKey FirstFinishLevel{"firstfinishlevel", SaveType::Int, kLocal};
/// First activation already reported.
inline constexpr DataKey FirstActive{"firstactive", SaveType::Int, kLocal};
/// First login already reported.
inline constexpr DataKey FirstLogin{"firstlogin", SaveType::Int, kLocal};

}  // namespace bellhop::PlayerPrefsKey
