/*
 * Names the row ids that GlobalConfMgr passes to its getters. Each value has to match the id cell
 * of its row in the table, because lookup compares these numbers; a mismatch is logged and reads
 * as zeros or empty text.
 */
#pragma once

/// The rows of the table "global". docs/tables.md gives the form and the unit of each.
namespace bellhop::GlobalId {

inline constexpr int ReLiveAdd = 1001;
inline constexpr int GuestSpeed = 1002;
// Two speeds: the second is for the receptionist, the first for every other actor type.
inline constexpr int CharacterSpeed = 1003;
inline constexpr int MoveSpeedRate = 1004;
inline constexpr int MakeSpeedRate = 1005;
inline constexpr int GuestWakeTime = 1006;
inline constexpr int GuestWaitInRoomTime = 1007;
inline constexpr int MaxOrderNum = 1008;
// Two amounts, for the yellow wait and then the red one.
inline constexpr int PatienceGold = 1009;
inline constexpr int Energy = 1010;
inline constexpr int SpeedUpCost = 1011;
// Records separated by '|', picked by a cost type that counts from 0.
inline constexpr int ReLiveCost = 1012;
inline constexpr int WatchAdReward = 1013;
inline constexpr int HotelProfit = 1014;
// Three times, in the order happy, angry, get.
inline constexpr int GuestAniTime = 1015;
inline constexpr int WaitTimeGear = 1016;
inline constexpr int InitialDress = 1017;
inline constexpr int WinStreak = 1018;
inline constexpr int FightDoubleGoldCondition = 1019;
// Level ranges, as first and last level: '|' parts the ranges and ',' the two ends.
inline constexpr int NoDoubleGoldLevel = 1020;
inline constexpr int TargetUnlockLevel = 1021;
inline constexpr int PassLevelGift = 1022;
inline constexpr int DiamondChangeGold = 1024;
inline constexpr int ShopItemNum = 1025;
inline constexpr int NewPlayerGiftEndTime = 1026;
inline constexpr int LoginDialog = 1028;
inline constexpr int FailDialog = 1029;
inline constexpr int WinDialogChance = 1030;
inline constexpr int WinCountDialog = 1031;
inline constexpr int DialogStayTime = 1032;
inline constexpr int ExpressShortenTime = 1033;
inline constexpr int MoneyReliveLevel = 1034;
inline constexpr int MoneyReliveCost = 1035;
inline constexpr int OpenUpAndLevel = 1037;
// Entries separated by '|', each a window name followed by its levels.
inline constexpr int NotAutoWinWithLevel = 1039;
inline constexpr int NotShowTargetWin = 1040;
inline constexpr int NotShowLevelDataWin = 1041;
inline constexpr int WeekDailyReward = 1045;
// Records separated by ';' instead of '|', with at least three numbers each.
inline constexpr int BattlePassScore = 1046;
inline constexpr int BattlePassLvScore = 1047;
inline constexpr int BattlePassStoreId = 1048;
inline constexpr int BattlePassBuyLv = 1049;
inline constexpr int GiftBagOpenOrder = 1050;
inline constexpr int GiftBagFailInterval = 1051;
inline constexpr int AutoOpenOrder = 1052;
inline constexpr int DoubleGiftPack = 1053;
inline constexpr int CycleActivityStartDay = 1054;
inline constexpr int CycleActivityDays = 1055;
inline constexpr int FreeGift = 1056;
// The price comes first, then the maximum.
inline constexpr int SpurTicket = 1058;
// A whole number of milliseconds, which the getter turns into seconds.
inline constexpr int SteamerAddTime = 1059;
inline constexpr int SavingDiamondAddNum = 2039;
inline constexpr int SavingBuyDiamondNum = 2040;
inline constexpr int SavingRandomTime = 2041;
inline constexpr int SavingLifeTime = 2042;
inline constexpr int SavingBuyId = 2043;
inline constexpr int SavingFirstDiamonds = 2044;
inline constexpr int WatchAdLastGift = 2045;

}  // namespace bellhop::GlobalId
