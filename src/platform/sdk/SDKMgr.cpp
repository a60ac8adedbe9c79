#include "platform/sdk/SDKMgr.h"

#include "engine/storage/Preferences.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/TimeUtils.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/sdk/HostProtocol.h"
#include "platform/sdk/SDKInterface.h"
#include "shop/ads/AdMgr.h"

namespace bellhop {

void SDKMgr::InitSDK() {
    SDKInterface::Instance().Init();
}

void SDKMgr::OnInitSDK(bool success) {
    GameStartConfigs::Instance().ResetGameId(GetChannelName());
    DataCollectMgr& analytics = DataCollectMgr::Instance();
    analytics.InitStats();
    analytics.CollectStats(DataCollectKey::SdkInit, {{"result", FlagText(success)}});
    if (success) {
        analytics.CollectStats(DataCollectKey::StartLoading);
    }
    EvtManager::Instance().DispatchEvent(EvtName::OnSDKInited, {success});
}

void SDKMgr::LoginResult(bool success) {
    if (success) {
        PlayerBaseData::Instance().OnLogined();
    }
    EvtManager::Instance().DispatchEvent(EvtName::LoginEnd, {success});
    DataCollectMgr::Instance().CollectStats(DataCollectKey::Login);
}

void SDKMgr::LoginResult(bool success, const LoginUserInfo& info) {
    PlayerBaseData& player = PlayerBaseData::Instance();
    if (success && !player.userInfo) {
        player.OnLogined(info);
    } else if (success && player.userInfo->userId == info.userId) {
        // This is how the host reports that a guest has bound the account.
        player.userInfo->bindStatus = info.bindStatus;
    } else if (success) {
        // Another user takes over in mid-run; start-up is not repeated.
        player.OnLogined(info);
        return;
    }
    DataCollectMgr::Instance().CollectStats(DataCollectKey::Login);
    EvtManager::Instance().DispatchEvent(EvtName::LoginEnd, {success});
}

bool SDKMgr::Logout() {
    return SDKInterface::Instance().Logout();
}

bool SDKMgr::BindAccount() {
    // A login made without the host has no record, and nothing that could be bound.
    const auto& login = PlayerBaseData::Instance().userInfo;
    if (!login || login->bindStatus) {
        return false;
    }
    SDKInterface::Instance().BindAccount();
    return true;
}

std::string SDKMgr::GetChannelName() {
    return SDKInterface::Instance().GetChannelName();
}

bool SDKMgr::SDKExit() {
    return SDKInterface::Instance().SDKExit();
}

void SDKMgr::ShowPrivacy() {
    SDKInterface::Instance().ShowPrivacy();
}

void SDKMgr::ShowUserAgreement() {
    SDKInterface::Instance().ShowUserAgreement();
}

void SDKMgr::OnApplicationFocus(bool focus) {
    AdMgr::Instance().OnApplicationFocus(focus);
    if (focus) {
        LeagueCompontent::Instance().OnGameShow();
        WinStreakComponent::Instance().OnGameShow();
    } else {
        DataUtils::SaveData(PlayerPrefsKey::LastOfflineTime, TimeUtils::GetCurTimeForString());
        // The app may never come back, so a delivery that can be saved now is reported now, by the commit's success;
        // one that cannot stays out of the cloud too.
        if (unreported_.empty()) {
            DataUtils::SaveChangedToServer();
        } else {
            Preferences::Commit();
        }
    }
}

void SDKMgr::OnApplicationPause(bool pause) {
    AdMgr::Instance().OnApplicationPause(pause);
}

}  // namespace bellhop
