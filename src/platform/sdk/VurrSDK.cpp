/*
 * Takes the player through policy consent, permissions, the publisher SDK's start and real-name
 * verification, where the answer to one step starts the next. InitSDK is the entry; a policy
 * agreed to earlier skips the dialog, and iOS skips the permission step. InitVurroPlay reports to
 * SDKMgr and leaves verification to a timer. The agreement, policy and tip methods stand outside
 * this chain and only forward to PublisherSdk or log what it answers.
 */
#include "platform/sdk/VurrSDK.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/time/TimerMgr.h"
#include "platform/sdk/ChannelName.h"
#include "platform/sdk/HostProtocol.h"
#include "platform/sdk/SDKMgr.h"

namespace bellhop {
namespace {

constexpr const char* kPublisherChannel = "channel";
constexpr float kRealNameDelay = 1;

PublisherSdk::Permissions RequestedPermissions() {
    return {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE",
            "android.permission.READ_PHONE_STATE"};
}

bool OnIos() {
    return GameStartConfigs::Instance().platform == GamePlatform::ios;
}

}  // namespace

void VurrSDK::ShowAgeTip() {
    PublisherSdk::Get().ShowAgeTip(
        {.opened = {kUnowned, [] { Log::Info("OnAgeTipsOpen"); }},
         .failed = {kUnowned, [](const std::string& message) { Log::Info("OnAgeTipsOpenFail: " + message); }},
         .closed = {kUnowned, [] { Log::Info("OnAgeTipsClose"); }}});
}

std::string VurrSDK::GetDeviceId() const {
    return Preferences::DeviceId();
}

void VurrSDK::InitSDK() {
    if (PublisherSdk::Get().PolicyAgreed()) {
        DealDialogAgreeResult(true);
    } else {
        ShowDefaultPolicyDialog();
    }
}

void VurrSDK::ShowDefaultPolicyDialog() {
    PublisherSdk::Get().ShowPolicyDialog({this, &VurrSDK::OnPolicyAnswer});
}

void VurrSDK::OnPolicyAnswer(bool agreed) {
    Log::Info(agreed ? "OnUserAgree" : "OnUserDisagree");
    DealDialogAgreeResult(agreed);
}

void VurrSDK::DealDialogAgreeResult(bool agreed) {
    if (!agreed) {
        // Without consent nothing is started: the app is told to quit before a permission is asked
        // for or Start is called.
        PublisherSdk::Get().QuitApp();
    } else if (OnIos()) {
        // The permissions requested are Android's, so iOS goes straight to the start.
        InitVurroPlay();
    } else {
        RequestPermissions();
    }
}

void VurrSDK::RequestPermissions() {
    if (PublisherSdk::Get().Granted(RequestedPermissions())) {
        InitVurroPlay();
    } else {
        PublisherSdk::Get().AskPermissions(RequestedPermissions(), {this, &VurrSDK::OnPermissionsAnswer});
    }
}

void VurrSDK::OnPermissionsAnswer(const PublisherSdk::Permissions& denied) {
    Log::Info(fmt::format("OnRequestPermissionsResult, isAllGranter : {}, deniedPermissions : {}",
                          FlagText(denied.empty()), fmt::join(denied, ",")));
    // A denied permission does not stop the start; the denied ones are only logged.
    InitVurroPlay();
}

void VurrSDK::InitVurroPlay() {
    Log::Info("InitVurroPlay");
    const GameStartConfigs& configs = GameStartConfigs::Instance();
    PublisherSdk::Settings settings{.debug = configs.IsEditor()};
    // Each platform fills in its own fields only: the two app ids on iOS, the channel elsewhere.
    if (OnIos()) {
        settings.iosAppId = configs.iosAppId;
        settings.appleAppId = configs.appleAppId;
    } else {
        settings.channel = kPublisherChannel;
    }
    PublisherSdk::Get().Start(settings);
    PublisherSdk::Get().SetTimeLimitPage(false);
    SDKMgr::Instance().OnInitSDK(true);
    TimerMgr::Instance().AddTimer(kRealNameDelay, {this, &VurrSDK::VerifyIfNeeded});
}

void VurrSDK::VerifyIfNeeded() {
    if (!IsRealName()) {
        RealName();
    }
}

bool VurrSDK::IsRealName() const {
    const PublisherSdk::User user = PublisherSdk::Get().CurrentUser();
    // Both parts must hold: a tourist with age 20 does not count as verified, nor does another
    // user with age 0.
    return !user.tourist && user.age > 0;
}

void VurrSDK::RealName() {
    PublisherSdk::Get().VerifyRealName({this, &VurrSDK::GetUserInfo});
}

void VurrSDK::GetUserInfo(const PublisherSdk::User& user) {
    const bool verified = user.age > 0;
    // Who the player is stays out of the log.
    Log::Info(fmt::format("Real name verified: {}", FlagText(verified)));
    // Stored before OnRealNameEnd, whose OnInitSDK call raises OnSDKInited, so that listeners can
    // already read the id through GetPlayerId. It is stored for an unverified player too.
    playerId_ = user.playerId;
    OnRealNameEnd(verified);
}

void VurrSDK::OnRealNameEnd(bool verified) {
    if (!verified) {
        // An age of 0 arrives here as unverified and brings the request up again; only an answer
        // with an age above 0 leads on.
        RealName();
        return;
    }
    SDKMgr::Instance().OnInitSDK(true);
    PublisherSdk::Get().SetTimeLimitPage(true);
}

void VurrSDK::UserAgreement() {
    PublisherSdk::Get().ShowAgreementPage();
}

void VurrSDK::PrivacyPolicy() {
    PublisherSdk::Get().ShowPolicyPage();
}

void VurrSDK::ShowAgeTipIcon() const {
    Log::Info(fmt::format("Age tip icon: {}", FlagText(PublisherSdk::Get().HasAgeTipIcon())));
}

void VurrSDK::ShowCustomAgeTip() const {
    Log::Info(PublisherSdk::Get().AgeTipText());
}

void VurrSDK::ShowCustomHealthGameTip() const {
    Log::Info(PublisherSdk::Get().HealthTipText());
}

}  // namespace bellhop
