#pragma once

#include <string_view>

namespace bellhop {

/// The names of the analytics events.
namespace DataCollectKey {
inline constexpr std::string_view NewDevice = "new_device";
inline constexpr std::string_view SdkInit = "sdk_init";
inline constexpr std::string_view StartLoading = "start_loading";
inline constexpr std::string_view Login = "login";
inline constexpr std::string_view EnterStage = "enter_stage";
inline constexpr std::string_view FinishStage = "finish_stage";
inline constexpr std::string_view ResourceGet = "resource_get";
inline constexpr std::string_view ResourceCost = "resource_cost";
inline constexpr std::string_view EnterPage = "enter_page";
inline constexpr std::string_view LeavePage = "leave_page";
inline constexpr std::string_view AdClick = "ad_click";
inline constexpr std::string_view AdShow = "ad_show";
inline constexpr std::string_view AdClose = "ad_close";
inline constexpr std::string_view EquipmentLevelUp = "equipment_levelup";
inline constexpr std::string_view InitOrder = "init_order";
inline constexpr std::string_view Payment = "payment";
inline constexpr std::string_view PaymentFail = "payment_fail";
inline constexpr std::string_view DailySignUp = "daily_signup";
inline constexpr std::string_view SavingPotFull = "savingpotfull";
inline constexpr std::string_view CdKey = "cdkey";
inline constexpr std::string_view Gather = "gather";
inline constexpr std::string_view GetAchievement = "get_achievement";
inline constexpr std::string_view GuideComplete = "guide_complete";
inline constexpr std::string_view PassLevelUp = "pass_levelup";
inline constexpr std::string_view ComeBack = "comeback";
inline constexpr std::string_view FinishComeBackChallenge = "finish_comeback_challenge";
inline constexpr std::string_view HeadChange = "headchange";
inline constexpr std::string_view HeadBoxChange = "headboxchange";
inline constexpr std::string_view DressChange = "dresschange";
}  // namespace DataCollectKey

/// The properties that travel with every event. Whoever changes one's source calls UpdateSuperProperties.
namespace SuperProperty {
inline constexpr std::string_view Channel = "channel";
inline constexpr std::string_view PassLevel = "pass_level";
inline constexpr std::string_view ChapterId = "chapter_id";
inline constexpr std::string_view StageId = "stage_id";
inline constexpr std::string_view SpurStageId = "bl_max_stage";
inline constexpr std::string_view WinStreak = "consecutive_num";
inline constexpr std::string_view Coin = "tmp_coin";
inline constexpr std::string_view Diamond = "tmp_diamond";
inline constexpr std::string_view Energy = "tmp_ph";
inline constexpr std::string_view Silver = "tmp_silver";
}  // namespace SuperProperty

/// How a window came or went, for CollectWin. The placeholder is part of the reported text and is never filled.
namespace WinStatus {
inline constexpr std::string_view SelfOpen = "{0}_selfopen";
inline constexpr std::string_view AutoOpen = "{0}_autoopen";
inline constexpr std::string_view TotalOpen = "{0}_totalopen";
inline constexpr std::string_view SelfClose = "{0}_selfclose";
}  // namespace WinStatus

/// What happened to a rewarded video, for CollectWatchAd.
namespace AdStatus {
inline constexpr std::string_view Click = "{0}_点击";
inline constexpr std::string_view Success = "{0}_成功";
inline constexpr std::string_view Close = "{0}_关闭";
}  // namespace AdStatus

/// The moment of a level that CollectLevelData reports. The numbers go to the distribution platform.
enum class LevelReport { Start = 0, Win = 1, Fail = 2, Quit = 3 };

/// The moment of a purchase that CollectPayData reports.
enum class PayReport { Ordered = 0, Paid = 1 };

}  // namespace bellhop
