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
inline constexpr DataKey WxUuid{"wxuuid", SaveType::String, kSynced, CloudValue::ShortText};
/// Unused; kept for older saves.
inline constexpr DataKey AbTest{"abtest", SaveType::String, kSynced, CloudValue::ShortText};
/// Unused; kept for older saves.
inline constexpr DataKey GdtClikId{"gdtclickid", SaveType::String, kSynced, CloudValue::ShortText};
/// Unused; kept for older saves.
inline constexpr DataKey TTClickId{"ttclickid", SaveType::String, kSynced, CloudValue::ShortText};
/// Role id of the last login.
inline constexpr DataKey ACCOUNT{"account", SaveType::String, kLocal};
/// Player name.
inline constexpr DataKey RoleName{"rolename", SaveType::String, kSynced, CloudValue::ShortText};
/// Avatar id.
inline constexpr DataKey RoleHead{"rolehead", SaveType::Int, kLocal};
/// Avatar frame id.
inline constexpr DataKey RoleHeadBox{"roleheadbox", SaveType::Int, kLocal};
/// Gold while the current hotel's gold item is the base gold item.
inline constexpr DataKey GOLD{"gold", SaveType::Int, kSynced, CloudValue::Count};
/// Diamonds.
inline constexpr DataKey DIAMONDS{"diamonds", SaveType::Int, kSynced, CloudValue::Count};
/// Count of an item, other hotels' gold included; one per item id.
inline constexpr DataKey CommonItem{"commonitem", SaveType::Int, kSynced, CloudValue::Count, CloudId::Item};
/// Installation level, default 1; one per installation id.
inline constexpr DataKey UpgradeItemLevel{"upgradeitemlevel", SaveType::Int, kSynced, CloudValue::InstallationLevel,
                                          CloudId::Installation};
/// Delivery time of an installation upgrade; one per installation id.
inline constexpr DataKey UpGradeItemTime{"upgradeitemtime", SaveType::String, kSynced, CloudValue::Time,
                                         CloudId::Installation};
/// The running delivery has been halved by the fast-delivery privilege, 1; one per installation id.
inline constexpr DataKey UpGradeItemHalved{"upgradeitemhalved", SaveType::Int, kSynced, CloudValue::Flag,
                                           CloudId::Installation};
/// Furthest level of a hotel; one per chapter id.
inline constexpr DataKey CHAPTERPROGRESS{"chapterprogress", SaveType::Int, kSynced, CloudValue::MainProgress,
                                         CloudId::Hotel};
/// The hotel whose requirement was passed and whose unlock pop-up, with its pack, is still to show; 0 for none.
inline constexpr DataKey HotelUnlockOwed{"hotelunlockowed", SaveType::Int, kSynced, CloudValue::HotelOrNone};
/// Win-streak end time.
inline constexpr DataKey WinStreakEndTime{"winstreakendtime", SaveType::String, kSynced, CloudValue::Time};
/// Win-streak configuration id.
inline constexpr DataKey WinStreakConfig{"winstreakendconfid", SaveType::Int, kSynced, CloudValue::WinStreakRow};
/// Current win streak.
inline constexpr DataKey WINSTREAEKCOUNT{"winstreakcount", SaveType::Int, kSynced, CloudValue::WinStreakStep};
/// Best win streak.
inline constexpr DataKey MAXWINSTREAEKCOUNT{"maxwinstreakcount", SaveType::Int, kSynced, CloudValue::Count};
/// Win-streak gift state.
inline constexpr DataKey WINSTREAEKRECEIVEGIFT{"winstreakreceivegift", SaveType::Int, kSynced, CloudValue::Count};
/// Position in the seven-day sign-in cycle.
inline constexpr DataKey SIGNDAYS{"signdays", SaveType::Int, kSynced, CloudValue::SignDay};
/// Date of the last sign-in.
inline constexpr DataKey SIGNTIME{"signtime", SaveType::String, kSynced, CloudValue::Time};
/// Sign-in count.
inline constexpr DataKey SIGNCOUNT{"signcount", SaveType::Int, kSynced, CloudValue::Count};
/// Redemption code used, "1"; one per redemption code.
inline constexpr DataKey GIFTCODE{"giftcode", SaveType::String, kSynced, CloudValue::Mark, CloudId::GiftCode};
/// Finished guide groups.
inline constexpr DataKey GUIDE{"guide", SaveType::String, kSynced, CloudValue::LongText};
/// Time of the last free daily gift.
inline constexpr DataKey ReceivedFreeGifTime{"receivedfreegifttime", SaveType::String, kSynced, CloudValue::Time};
/// Free daily gifts taken.
inline constexpr DataKey ReceivedFreeGifTimes{"receivedfreegifttimes", SaveType::Int, kSynced, CloudValue::Count};
/// Last login time, for consecutive login days.
inline constexpr DataKey LASTLOGINTIME{"lastlogintime", SaveType::String, kSynced, CloudValue::Time};
/// Last payment time.
inline constexpr DataKey LASTRECHARGETIME{"lastrechargetime", SaveType::String, kSynced, CloudValue::Time};
/// First login time.
inline constexpr DataKey FirstLoginTime{"firstlogintime", SaveType::String, kSynced, CloudValue::Time};
/// Progress of a task; one per task id.
inline constexpr DataKey MAINTASKNUM{"maintasknum", SaveType::Int, kSynced, CloudValue::Count, CloudId::Task};
/// Task reward taken; one per task id.
inline constexpr DataKey MAINTASKRECEVED{"maintaskreceved", SaveType::Int, kSynced, CloudValue::Count, CloudId::Task};
/// Hotel profit time; one per chapter id.
inline constexpr DataKey HOTELPROFITTIME{"hotelprofittime", SaveType::String, kSynced, CloudValue::Time,
                                         CloudId::Hotel};
/// Item already granted by a guide step, 1; one per guide event parameter.
inline constexpr DataKey GuideItem{"GuideItem", SaveType::Int, kSynced, CloudValue::Flag, CloudId::Item};
/// Energy.
inline constexpr DataKey ENERGY{"energy", SaveType::Int, kSynced, CloudValue::Count};
/// Next energy recovery time.
inline constexpr DataKey ENERGYUPDATETIME{"energyupdatetime", SaveType::String, kSynced, CloudValue::Time};
/// End of unlimited energy.
inline constexpr DataKey UNLIMITEDENERGYENDTIME{"unlimitedenergyendtime", SaveType::String, kSynced, CloudValue::Time};
/// Waiter costume.
inline constexpr DataKey WaiterDressed{"waiterdressed", SaveType::Int, kLocal};
/// Receptionist costume.
inline constexpr DataKey ReceptionistDressed{"receptionistdressed", SaveType::Int, kLocal};
/// Watch-ad ladder refresh time.
inline constexpr DataKey WATCHADREFRESHTime{"watchadrefreshtime", SaveType::String, kLocal};
/// Watch-ad ladder progress.
inline constexpr DataKey WATCHADPROGRESS{"watchadprogress", SaveType::Int, kLocal};
/// Watch-ad ladder cycle.
inline constexpr DataKey WatchAdCicleNum{"watchadciclenum", SaveType::Int, kSynced, CloudValue::Count};
/// End of a timed booster; one per item id.
inline constexpr DataKey LEVELITEMUSETIME{"levelitemusetime", SaveType::String, kLocal};
/// Time of the last once-a-day automatic opening; one per window name.
inline constexpr DataKey TodayComplate{"TodayComplate", SaveType::String, kLocal};
/// Opened automatically since the last return to the hub, 0 or 1; one per window name.
inline constexpr DataKey CurEixtComplate{"cureixtcomplate", SaveType::Int, kLocal};
/// Paid revive already bought, 1.
inline constexpr DataKey OneYuanRlive{"oneYuanRelive", SaveType::Int, kSynced, CloudValue::Flag};
/// Diamond revive already used, 1.
inline constexpr DataKey ZuanShiRlive{"zuanshirelive", SaveType::Int, kSynced, CloudValue::Flag};
/// Video-accelerated upgrade already used, 1.
inline constexpr DataKey AdUpGrade{"adupgrade", SaveType::Int, kSynced, CloudValue::Flag};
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
inline constexpr DataKey TotalConsumRMB{"TotalConsumRMB", SaveType::Int, kSynced, CloudValue::Count};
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
inline constexpr DataKey SavingPotEndTime{"savingpotendtime", SaveType::String, kSynced, CloudValue::Time};
/// Saving-pot next opening.
inline constexpr DataKey SavingPotNextTime{"savingpotnexttime", SaveType::String, kSynced, CloudValue::Time};
/// Diamonds in the saving pot.
inline constexpr DataKey SavingPotNum{"savingpotnum", SaveType::Int, kSynced, CloudValue::Count};
/// Saving pot bought.
inline constexpr DataKey SavingPotIsBuy{"savingpotisbuy", SaveType::Int, kSynced, CloudValue::Flag};
/// Daily-task refresh time.
inline constexpr DataKey TodayTaskNextTime{"todaytasknexttime", SaveType::String, kSynced, CloudValue::Time};
/// Today's task ids.
inline constexpr DataKey TodayTaskIds{"todaytaskids", SaveType::String, kSynced, CloudValue::LongText};
/// Daily-task week-ladder position.
inline constexpr DataKey TodayTaskDayReward{"todaytaskdayreward", SaveType::Int, kSynced, CloudValue::LadderStep};
/// Battle-pass level.
inline constexpr DataKey BattlePassLv{"battlepasslv", SaveType::Int, kSynced, CloudValue::PassLevel};
/// Free-track levels taken.
inline constexpr DataKey BattlePassFreeGetLv{"battlepassfreegetlv", SaveType::String, kSynced, CloudValue::LongText};
/// Gold-track levels taken.
inline constexpr DataKey BattlePassGoldGetLv{"battlepassgoldgetlv", SaveType::String, kSynced, CloudValue::LongText};
/// Battle-pass activity id.
inline constexpr DataKey BattlePassId{"battlepassid", SaveType::Int, kSynced, CloudValue::BattlePassRow};
/// Battle-pass end time.
inline constexpr DataKey BattlePassEndTime{"battelpassendtime", SaveType::String, kSynced, CloudValue::Time};
/// Battle-pass score.
inline constexpr DataKey BattlePassScore{"battlepassscore", SaveType::Int, kSynced, CloudValue::Count};
/// Gold track bought.
inline constexpr DataKey BattlePassHasBuy{"battlepasshasbuy", SaveType::Int, kSynced, CloudValue::Flag};
/// Failures in a hotel; one per chapter id.
inline constexpr DataKey LevelFailNum{"levelfailnum", SaveType::Int, kSynced, CloudValue::Count, CloudId::Hotel};
/// Come-back event state.
inline constexpr DataKey ComeBackStatus{"comebackstatus", SaveType::Int, kSynced, CloudValue::Count};
/// Failure count stored with the last level result.
inline constexpr DataKey LastFightResult{"lastfightresult", SaveType::Int, kLocal};
/// Levels passed in the come-back event.
inline constexpr DataKey ComeBackPassLevelNum{"comebackpasslevelnum", SaveType::Int, kSynced, CloudValue::Count};
/// Last time play started or the app lost focus.
inline constexpr DataKey LastOfflineTime{"lastofflinetime", SaveType::String, kSynced, CloudValue::Time};
/// Come-back reward taken; one per reward, 1 or 2.
inline constexpr DataKey ComeBackRecievdStatus{"comebackrecievdstatus", SaveType::Int, kSynced, CloudValue::Flag,
                                               CloudId::ComeBackReward};
/// League end time.
inline constexpr DataKey LeagueEndTime{"leagueendtime", SaveType::String, kSynced, CloudValue::Time};
/// League tickets taken.
inline constexpr DataKey LeagueTicketsReceved{"leagueticketsreceved", SaveType::Int, kSynced, CloudValue::Flag};
/// League ranking list.
inline constexpr DataKey LeagueScoreRank{"leaguescorerank", SaveType::String, kSynced, CloudValue::LongText};
/// League rank.
inline constexpr DataKey LeagueRank{"leaguerank", SaveType::Int, kSynced, CloudValue::LeagueTier};
/// League rank gift taken.
inline constexpr DataKey LeagueRankGiftReceved{"leaguerankgiftreceved", SaveType::Int, kSynced, CloudValue::Flag};
/// League configuration id.
inline constexpr DataKey LeagueCfgId{"leaguecfgid", SaveType::Int, kSynced, CloudValue::LeagueRow};
/// Last ranking update of the simulated players.
inline constexpr DataKey LeagueLastRobotUpdate{"leaguelastrobotupdate", SaveType::String, kSynced, CloudValue::Time};
/// Last gift update of the simulated players.
inline constexpr DataKey LeagueLastGiftRobotUpdate{"leaguelastgiftrobotupdate", SaveType::String, kSynced,
                                                   CloudValue::Time};
/// League total score.
inline constexpr DataKey LeagueTotalScore{"leaguetotalscore", SaveType::Int, kSynced, CloudValue::Count};
/// Online times of the simulated players.
inline constexpr DataKey LeagueRobotOnlineTimes{"lgrbolt", SaveType::Int, kSynced, CloudValue::Count};
/// The league's collective total up to which its goals have been paid.
inline constexpr DataKey LeaguePaidScore{"leaguepaidscore", SaveType::Int, kSynced, CloudValue::Count};
/// Avatar owned, "1"; one per head id. Writing it stamps the change time, but the record never carries it.
inline constexpr DataKey HeadHold{"headhold", SaveType::String, kSynced, CloudValue::NotMerged};
/// Current spur level, default 11501.
inline constexpr DataKey SpurLevel{"spurlevel", SaveType::Int, kSynced, CloudValue::SpurProgress};
/// Spur-level ticket refresh time.
inline constexpr DataKey SpurLevelTicketTime{"spurleveltickettime", SaveType::String, kSynced, CloudValue::Time};
/// The spur level whose pack was won and is still to be paid; 0 for none.
inline constexpr DataKey SpurRewardOwed{"spurrewardowed", SaveType::Int, kSynced, CloudValue::SpurLevelOrNone};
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
