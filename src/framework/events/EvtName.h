#pragma once

#include <string_view>

/// The names of all events. Where an event has arguments, they are listed above it.
namespace bellhop::EvtName {

/// [bool success]
inline constexpr std::string_view OnSDKInited = "OnSDKInited";
/// [DateTime server time]
inline constexpr std::string_view OnTimeInited = "OnTimeInited";
inline constexpr std::string_view OnResInited = "OnResInited";
/// [string window name]
inline constexpr std::string_view OnWinShow = "OnWinShow";
/// [string window name]
inline constexpr std::string_view OnWinHide = "OnWinHide";
/// [bool success]
inline constexpr std::string_view LoginEnd = "LoginEnd";
/// [true, string cloud record] or [false]
inline constexpr std::string_view OnPlayerDataUpdated = "OnPlayerDataUpdated";
inline constexpr std::string_view OnSelectUpgradeGoods = "OnSelectUpgradeGoods";
/// [int installation id]
inline constexpr std::string_view OnUpGradeStart = "OnUpGradeStart";
/// [int installation id]
inline constexpr std::string_view OnUpGradeComplete = "OnUpGradeCOmplete";
inline constexpr std::string_view OnCurrencyUpdate = "OnCurrencyUpdate";
/// [bool on]
inline constexpr std::string_view OnUnlimitedEnergyMode = "OnUnlimitedEnergyMode";
/// [int costume id]
inline constexpr std::string_view OnDressChanged = "OnDressChanged";
inline constexpr std::string_view OnRefreshPassLevelProgress = "OnRefreshPassLevelProgress";
inline constexpr std::string_view MainCamerAniPlayOver = "MainCamerAniPlayOver";
inline constexpr std::string_view StoreShowAllGoods = "StoreShowAllGoods";
inline constexpr std::string_view SignSuccess = "SignSuccess";
/// [int task id]
inline constexpr std::string_view OnReceivedTaskReward = "OnReceivedTaskReward";
inline constexpr std::string_view OnLevelLoaded = "OnLevelLoaded";
inline constexpr std::string_view OnWatchOnceAdComplete = "OnWatchOnceAdComplete";
/// [bool success, int product id]
inline constexpr std::string_view OnPayEnd = "OnPayEnd";
inline constexpr std::string_view OnShopItemSuccess = "OnShopItemSuccess";
inline constexpr std::string_view OnUpdateAchievement = "OnUpdateAchievement";
/// [int item id]
inline constexpr std::string_view OnItemNumChanged = "OnItemNumChanged";
inline constexpr std::string_view OnBuyGiftBag = "OnBuyGiftBag";
inline constexpr std::string_view OnGuideEnd = "OnGuideEnd";
/// [RedPointEvt key, bool shown]
inline constexpr std::string_view OnRedPointTrigger = "OnRedPointTrigger";
inline constexpr std::string_view AutoPopEnd = "AutoPopEnd";
inline constexpr std::string_view OnSavingPotUnlock = "OnSavingPotUnlock";
inline constexpr std::string_view OnSavingPotBuyEnd = "OnSavingPotBuyEnd";
/// [int task index, int first reward value]
inline constexpr std::string_view OnRecivedDailyTask = "OnRecivedDailyTask";
inline constexpr std::string_view OnTaskAniEnd = "OnTaskAniEnd";
/// [int refreshed index]
inline constexpr std::string_view OnTaskRefresh = "OnTaskRefresh";
/// [FunctionOpenType of the feature]
inline constexpr std::string_view ActivityOpen = "ActivityOpen";
/// [FunctionOpenType of the feature]
inline constexpr std::string_view ActivityClose = "ActivityClose";
/// [int which ranking]
inline constexpr std::string_view LeagueRobotUpdate = "LeagueRobotUpdate";
inline constexpr std::string_view OnFlyItemAniEnd = "OnFlyItemAniEnd";
inline constexpr std::string_view OnPassLevelFlyGoldAniEnd = "OnPassLevelFlyGoldAniEnd";
inline constexpr std::string_view OnRecevedMail = "OnRecevedMail";

}  // namespace bellhop::EvtName
