/*
 * Turns the game's SDK requests into calls by name on the host, through one SDKCall that commits
 * the preferences and catches failures. Queries return their value at once, while longer work such
 * as a login is only started here and answered later by a host message. On the development
 * channel, login and reward videos skip the host and report success directly to SDKMgr and AdMgr.
 * Init has to run before the host's messages can be expected.
 */
#include "platform/sdk/AndroidSDKInterface.h"

#include <exception>

#include "engine/storage/Preferences.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/core/Singleton.h"
#include "framework/core/ZLogger.h"
#include "platform/sdk/ChannelName.h"
#include "platform/sdk/HostProtocol.h"
#include "platform/sdk/QEVSDKCallBack.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/ads/AdMgr.h"

namespace bellhop {
namespace {

/// The bridge is held rather than being a singleton itself, as its Init starts the host and must not run on first use.
struct BridgeHolder : Singleton<BridgeHolder> {
    AndroidSDKInterface bridge;
};

}  // namespace

// Defining the interface's accessor here makes this bridge the implementation for code that knows
// only SDKInterface.
SDKInterface& SDKInterface::Instance() {
    return AndroidSDKInterface::Instance();
}

AndroidSDKInterface& AndroidSDKInterface::Instance() {
    return BridgeHolder::Instance().bridge;
}

HostResult AndroidSDKInterface::SDKCall(std::string_view method, const HostArguments& arguments) {
    try {
        // Comes before the call, as the host may end the process, for instance on ExitGame. A
        // commit that throws is logged like a failed call, and the host is then not called.
        Preferences::Commit();
        return HostActivity::Get().Call(method, arguments);
    } catch (const std::exception& error) {
        ZLogger::LogError("The host call \"{}\" failed: {}", method, error.what());
        // The empty result holds no value, which the typed SDKCall turns into false, 0 or an empty
        // string.
        return {};
    }
}

void AndroidSDKInterface::Init() {
    // Listening comes first, so that no message set off by the host's start is missed.
    QEVSDKCallBack::Instance().Listen();
    SDKCall(HostMethod::Init);
}

bool AndroidSDKInterface::IsBindWeiChat() {
    return SDKCall<bool>(HostMethod::IsBound);
}

void AndroidSDKInterface::Login(std::string_view loginType) {
    if (IsDevelopmentChannel()) {
        // Runs inside this call, whereas the host answers in a later frame, so callers must be
        // ready for the result before they call Login.
        SDKMgr::Instance().LoginResult(true);
    } else {
        SDKCall(HostMethod::Login, {std::string(loginType)});
    }
}

void AndroidSDKInterface::BindAccount() {
    SDKCall(HostMethod::BindAccount);
}

bool AndroidSDKInterface::Logout() {
    const bool supported = IsSupportLogout();
    if (supported) {
        SDKCall(HostMethod::Logout);
    }
    // Tells whether the host was asked, not whether the player is logged out.
    return supported;
}

bool AndroidSDKInterface::IsSupportLogout() {
    return SDKCall<bool>(HostMethod::IsSupportLogout);
}

std::string AndroidSDKInterface::GetChannelName() {
    return GameStartConfigs::Instance().channelName;
}

bool AndroidSDKInterface::SDKExit() {
    const bool supported = IsSupportExit();
    if (supported) {
        SDKCall(HostMethod::ExitGame);
    }
    // As with Logout, false means that no exit was requested from the host.
    return supported;
}

bool AndroidSDKInterface::IsSupportExit() {
    return SDKCall<bool>(HostMethod::IsSupportExit);
}

void AndroidSDKInterface::ShowPrivacy() {
    SDKCall(HostMethod::ShowPrivacy);
}

void AndroidSDKInterface::ShowUserAgreement() {
    SDKCall(HostMethod::ShowUserAgreement);
}

void AndroidSDKInterface::CheckHistoryPay() {
    SDKCall(HostMethod::QueryPayOrders);
}

void AndroidSDKInterface::ShowRewardVideo() {
    if (IsDevelopmentChannel()) {
        AdMgr::Instance().OnRewardResult(true);
    } else {
        SDKCall(HostMethod::PlayRewardVideo);
    }
}

void AndroidSDKInterface::ShowPopAd() {
    if (!IsDevelopmentChannel()) {
        SDKCall(HostMethod::ShowPopupAd);
    }
}

std::string AndroidSDKInterface::GetVersionName() {
    return SDKCall<std::string>(HostMethod::GetVersionName);
}

std::int64_t AndroidSDKInterface::GetUserId() {
    // A failed call also gives 0.
    return SDKCall<std::int64_t>(HostMethod::GetUserId);
}

bool AndroidSDKInterface::IsRealName() {
    return SDKCall<bool>(HostMethod::IsReadyLogin);
}

void AndroidSDKInterface::RealName() {
    SDKCall(HostMethod::RealName);
}

void AndroidSDKInterface::reportOrderComplete(bool isReOrder) {
    // Host arguments are texts, so the flag travels as "True" or "False".
    SDKCall(HostMethod::ReportOrderComplete, {FlagText(isReOrder)});
}

bool AndroidSDKInterface::IsDevelopmentChannel() {
    return GetChannelName() == ChannelName::development;
}

}  // namespace bellhop
