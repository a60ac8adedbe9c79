#pragma once

#include <string_view>

// The words that the game and its host exchange.
namespace bellhop {

/// The methods that the game calls on the host.
namespace HostMethod {
inline constexpr std::string_view Init = "init";
inline constexpr std::string_view IsBound = "isBinWeChat";
inline constexpr std::string_view Login = "login";
inline constexpr std::string_view BindAccount = "bindAccount";
inline constexpr std::string_view Logout = "logout";
inline constexpr std::string_view IsSupportLogout = "isSupportLogout";
inline constexpr std::string_view ExitGame = "exitGame";
inline constexpr std::string_view IsSupportExit = "isSupportExit";
inline constexpr std::string_view ShowPrivacy = "showPrivacyPolicyDetail";
inline constexpr std::string_view ShowUserAgreement = "showUserProtocolDetail";
inline constexpr std::string_view Pay = "pay";
inline constexpr std::string_view QueryPayOrders = "queryPayOrderInfo";
inline constexpr std::string_view ReportOrderComplete = "reportOrderComplete";
inline constexpr std::string_view PlayRewardVideo = "playRewardVideo";
inline constexpr std::string_view ShowPopupAd = "showPopupAd";
inline constexpr std::string_view GetVersionName = "getPyxoSdkVersionName";
inline constexpr std::string_view GetUserId = "getUserId";
inline constexpr std::string_view IsReadyLogin = "isReadyLogin";
inline constexpr std::string_view RealName = "realName";
/// How the names of the distribution platform's reports begin.
inline constexpr std::string_view ReportPrefix = "reportVurro";
}  // namespace HostMethod

/// The messages that the host sends to the game's receiver, each with one text.
namespace HostAnswer {
inline constexpr std::string_view SdkInit = "OnSdkInit";
inline constexpr std::string_view PrivacyPolicy = "OnPrivacyPolicy";
inline constexpr std::string_view Login = "OnLoginBack";
inline constexpr std::string_view Logout = "OnLogout";
inline constexpr std::string_view Pay = "OnPayBack";
inline constexpr std::string_view HistoryPay = "OnHistoryPayBack";
inline constexpr std::string_view RewardAd = "OnRewardAdBack";
}  // namespace HostAnswer

namespace LoginType {
/// As a guest.
inline constexpr std::string_view youke = "youke";
/// With a messenger account.
inline constexpr std::string_view weixin = "weixin";
inline constexpr std::string_view sdk = "sdk";
}  // namespace LoginType

/// The codes of the host's answer to a payment.
namespace AndroidPayEvent {
inline constexpr std::string_view PaySuccess = "Success";
inline constexpr std::string_view PayFail = "Fail";
inline constexpr std::string_view PayCancel = "Cancel";
}  // namespace AndroidPayEvent

/// What the host says about a rewarded video.
namespace AdsEvent {
inline constexpr std::string_view OnAdReward = "OnAdReward";
inline constexpr std::string_view OnAdRewardFailed = "OnAdRewardFailed";
inline constexpr std::string_view OnVideoPlayStart = "OnVideoPlayStart";
inline constexpr std::string_view OnVideoPlayFinish = "OnVideoPlayFinish";
inline constexpr std::string_view OnAdLoaded = "OnAdLoaded";
inline constexpr std::string_view OnAdShow = "OnAdShow";
inline constexpr std::string_view OnAdClick = "OnAdClick";
inline constexpr std::string_view OnAdClose = "OnAdClose";
inline constexpr std::string_view OnAdError = "OnAdError";
}  // namespace AdsEvent

/// A flag as the host and the reports want it.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace bellhop
