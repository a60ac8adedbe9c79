/*
 * Holds compile-time string constants for window names, so that the code which opens a window and
 * the code which compares names share one spelling. WindowBase stores such a name, hands it to
 * ResMgr as the address to instantiate and sends it with its show and hide events. Changing a
 * string therefore changes both which prefab is loaded and what the listeners receive. An
 * identifier can be renamed freely, as only its string counts at run time, and the string can't be
 * derived reliably from the identifier.
 */
#pragma once

#include <string_view>

/// The names by which windows are opened. A window's name is also its class's name and its prefab's address.
namespace bellhop::WinName {

// The literal behind each view lives as long as the program, so a view can be kept without copying
// its text. Being inline, the constant is one object shared by all sources that include this
// header.
inline constexpr std::string_view Main = "MainWin";
inline constexpr std::string_view LevelData = "LevelDataWin";
inline constexpr std::string_view LevelTarget = "LevelTargetWin";
inline constexpr std::string_view Fight = "FightWin";
inline constexpr std::string_view ReLive = "ReLiveWin";
inline constexpr std::string_view Upgrade = "UpgradeWin";
// Win stands at both ends of this string, so code that strips the suffix has to cut at the end
// only.
inline constexpr std::string_view WinStreak = "WinStreakWin";
inline constexpr std::string_view FightResult = "FightResultWin";
inline constexpr std::string_view FightPause = "FightPauseWin";
inline constexpr std::string_view Chapter = "ChapterWin";
inline constexpr std::string_view Dressed = "DressedWin";
inline constexpr std::string_view PassLevelReward = "PassLevelRewardWin";
inline constexpr std::string_view Store = "StoreWin";
inline constexpr std::string_view Sign = "SignWin";
inline constexpr std::string_view Fail = "FailWin";
inline constexpr std::string_view Achievement = "AchievementWin";
inline constexpr std::string_view Ad = "AdWin";
inline constexpr std::string_view Set = "SetWin";
// The string is used as an address, so its spelling has to match the prefab's letter for letter,
// here as in NetConect below.
inline constexpr std::string_view RecovErenergy = "RecovErenergyWin";
inline constexpr std::string_view Express = "ExpressWin";
inline constexpr std::string_view NotEnough = "NotEnoughWin";
inline constexpr std::string_view AdLoad = "AdLoadWin";
inline constexpr std::string_view ShopItem = "ShopItemWin";
inline constexpr std::string_view DisplayItem = "DisplayItemWin";
inline constexpr std::string_view FightExit = "FightExitWin";
inline constexpr std::string_view NewPlayerGift = "NewPlayerGiftWin";
inline constexpr std::string_view OneMoneyGift = "OneMoneyGiftWin";
inline constexpr std::string_view DressGift = "DressGiftWin";
inline constexpr std::string_view ThreeMoneyGift = "ThreeMoneyGiftWin";
inline constexpr std::string_view GiftBag = "GiftBagWin";
inline constexpr std::string_view DoubleGift = "DoubleGiftWin";
// Starts with a small letter in the string too. It is a different window name from DoubleGift, and
// comparisons are case-sensitive.
inline constexpr std::string_view oldDoubleGift = "oldDoubleGiftWin";
inline constexpr std::string_view GiftBagList = "GiftBagListWin";
inline constexpr std::string_view GiftBagCloseSure = "GiftBagCloseSureWin";
inline constexpr std::string_view HotelUnlock = "HotelUnlockWin";
inline constexpr std::string_view SavingPot = "SavingPotWin";
inline constexpr std::string_view SavingPotPop = "SavingPotPopWin";
inline constexpr std::string_view SavingPotGetDiamond = "SavingPotGetDiamondWin";
inline constexpr std::string_view TodayTask = "TodayTaskWin";
inline constexpr std::string_view TodayTaskHint = "TodayTaskHintWin";
inline constexpr std::string_view TodayTaskRefresh = "TodayTaskRefreshWin";
// This string has no Win at its end, so a name must not be built by adding one to the identifier.
inline constexpr std::string_view Guide = "Guide";
inline constexpr std::string_view BattlePass = "BattlePassWin";
// The strings of Main, Rule, Help and BuyLv in this group go without the suffix, while those of
// BattlePass and BattlePassGold have it.
inline constexpr std::string_view BattlePassMain = "BattlePassMain";
inline constexpr std::string_view BattlePassRule = "BattlePassRule";
inline constexpr std::string_view BattlePassGold = "BattlePassGoldWin";
inline constexpr std::string_view BattlePassHelp = "BattlePassHelp";
inline constexpr std::string_view BattlePassBuyLv = "BattlePassBuyLv";
// Here the identifier has the suffix as well, so the two are equal.
inline constexpr std::string_view BattlePassEndWin = "BattlePassEndWin";
inline constexpr std::string_view SurePop = "SurePopWin";
// The string has a capital T in the middle that the identifier lacks.
inline constexpr std::string_view Protocol = "ProTocolWin";
inline constexpr std::string_view GM = "GMWin";
inline constexpr std::string_view ComeBackReward = "ComeBackRewardWin";
inline constexpr std::string_view ComeBackPassLevel = "ComeBackPassLevelWin";
inline constexpr std::string_view GatherBegin = "GatherBeginWin";
inline constexpr std::string_view GatherRule = "GatherRuleWin";
inline constexpr std::string_view Gather = "GatherWin";
inline constexpr std::string_view LeagueRank = "LeagueRankWin";
inline constexpr std::string_view LeagueMatch = "LeagueMatchWin";
inline constexpr std::string_view LeagueRankRule = "LeagueRankRuleWin";
inline constexpr std::string_view LeagueEnd = "LeagueEndWin";
inline constexpr std::string_view PlayerData = "PlayerDataWin";
inline constexpr std::string_view NetConect = "NetConectWin";
inline constexpr std::string_view ChapterChange = "ChapterChangeWin";
inline constexpr std::string_view MailList = "MailListWin";
inline constexpr std::string_view MailDetail = "MailDetailWin";
inline constexpr std::string_view SpurLevel = "SpurLevelWin";
inline constexpr std::string_view SpurLevelExit = "SpurLevelExitWin";
inline constexpr std::string_view SpurLevelTicket = "SpurLevelTicketWin";
inline constexpr std::string_view SpurLevelFail = "SpurLevelFailWin";
inline constexpr std::string_view SpurLevelStart = "SpurLevelStartWin";

}  // namespace bellhop::WinName
