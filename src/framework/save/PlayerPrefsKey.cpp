/*
 * Lists the save's keys in one fixed catalogue and answers lookups against it. Building a cloud
 * record walks the catalogue from front to back, and merging one looks up each pair's key here to
 * learn its type and what values it may take. A per-id key has a single entry under its base name,
 * so a full key goes through GetDefKey first and its result through GetDataKey.
 */
#include "framework/save/PlayerPrefsKey.h"

#include <algorithm>
#include <array>

namespace bellhop::PlayerPrefsKey {
namespace {

// The order here is the order of the pairs in a built record. A key that is not listed is neither
// written by CloudRecord::Build nor accepted by CloudRecord::Merge, even though DataUtils, which
// takes the DataKey itself, would still store it. Being listed is not enough to travel, though:
// Build asks InRecord, so an entry with saveServer set and cloudValue NotMerged is left out. The
// array's size is deduced from the entries, so adding one needs no count to be changed. Names
// should stay unique, since a lookup stops at the first match.
constexpr std::array kCatalogue{UpLoadOnlineData,
                                WxUuid,
                                AbTest,
                                GdtClikId,
                                TTClickId,
                                ACCOUNT,
                                RoleName,
                                RoleHead,
                                RoleHeadBox,
                                GOLD,
                                DIAMONDS,
                                CommonItem,
                                UpgradeItemLevel,
                                UpGradeItemTime,
                                UpGradeItemHalved,
                                CHAPTERPROGRESS,
                                HotelUnlockOwed,
                                WinStreakEndTime,
                                WinStreakConfig,
                                WINSTREAEKCOUNT,
                                MAXWINSTREAEKCOUNT,
                                WINSTREAEKRECEIVEGIFT,
                                SIGNDAYS,
                                SIGNTIME,
                                SIGNCOUNT,
                                GIFTCODE,
                                GUIDE,
                                ReceivedFreeGifTime,
                                ReceivedFreeGifTimes,
                                LASTLOGINTIME,
                                LASTRECHARGETIME,
                                FirstLoginTime,
                                MAINTASKNUM,
                                MAINTASKRECEVED,
                                HOTELPROFITTIME,
                                GuideItem,
                                ENERGY,
                                ENERGYUPDATETIME,
                                UNLIMITEDENERGYENDTIME,
                                WaiterDressed,
                                ReceptionistDressed,
                                WATCHADREFRESHTime,
                                WATCHADPROGRESS,
                                WatchAdCicleNum,
                                LEVELITEMUSETIME,
                                TodayComplate,
                                CurEixtComplate,
                                OneYuanRlive,
                                ZuanShiRlive,
                                AdUpGrade,
                                GiftBagBuyStatus,
                                GiftBagEndTime,
                                GiftBagUnLockStatus,
                                GiftBagOpenIndex,
                                GiftBagNewOpenIds,
                                GiftBagGroupId,
                                InitOrder,
                                TotalConsumRMB,
                                TodayLookAdGetDoubleTimes,
                                TodayLookAdGetDoubleTime,
                                FirstRecharge,
                                BackGroundTime,
                                WatchAdNum,
                                SystemWinShow,
                                SavingPotEndTime,
                                SavingPotNextTime,
                                SavingPotNum,
                                SavingPotIsBuy,
                                TodayTaskNextTime,
                                TodayTaskIds,
                                TodayTaskDayReward,
                                BattlePassLv,
                                BattlePassFreeGetLv,
                                BattlePassGoldGetLv,
                                BattlePassId,
                                BattlePassEndTime,
                                BattlePassScore,
                                BattlePassHasBuy,
                                LevelFailNum,
                                ComeBackStatus,
                                LastFightResult,
                                ComeBackPassLevelNum,
                                LastOfflineTime,
                                ComeBackRecievdStatus,
                                LeagueEndTime,
                                LeagueTicketsReceved,
                                LeagueScoreRank,
                                LeagueRank,
                                LeagueRankGiftReceved,
                                LeagueCfgId,
                                LeagueLastRobotUpdate,
                                LeagueLastGiftRobotUpdate,
                                LeagueTotalScore,
                                LeagueRobotOnlineTimes,
                                LeaguePaidScore,
                                HeadHold,
                                SpurLevel,
                                SpurLevelTicketTime,
                                SpurRewardOwed,
                                FirstEnterLevel,
                                FirstFinishLevel,
                                FirstActive,
                                FirstLogin,
                                MailReceiving};

}  // namespace

// The span refers to an array that lives as long as the program, so callers may keep it or
// pointers to its entries.
std::span<const DataKey> GetDataKeyDic() {
    return kCatalogue;
}

bool HasKey(std::string_view key) {
    // Only base names are found: a key with its id still attached gives false unless GetDefKey has
    // shortened it.
    return GetDataKey(key) != nullptr;
}

const DataKey* GetDataKey(std::string_view key) {
    // A linear search by exact, case-sensitive comparison of the key text. It runs once for each
    // pair that is merged, so its cost grows with the record's length times the catalogue's.
    const auto found = std::ranges::find(kCatalogue, key, &DataKey::key);
    // Null is the normal answer for an unknown key, such as a junk pair in a downloaded record, so
    // callers must test it before use.
    return found == kCatalogue.end() ? nullptr : &*found;
}

std::string_view GetDefKey(std::string_view key) {
    // Cuts at the first underscore: "abc_12" gives "abc", and so does "abc_1_2". Without an
    // underscore find returns npos and substr keeps the whole text, so a plain key passes
    // unchanged. The result is a view into the caller's text and must not outlive it.
    return key.substr(0, key.find('_'));
}

}  // namespace bellhop::PlayerPrefsKey
