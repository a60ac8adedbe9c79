#pragma once

#include <string>

#include "framework/core/Singleton.h"
#include "platform/sdk/PublisherSdk.h"

namespace bellhop {

/// The game's side of the distribution platform's SDKs. This build uses only the age-rating page and the device id;
/// one that starts through the publisher instead of the host calls InitSDK in place of SDKMgr's.
class VurrSDK : public Singleton<VurrSDK> {
public:
    void ShowAgeTip();
    std::string GetDeviceId() const;

    /// Runs consent, permissions, the SDK's start and real-name verification, in this order.
    void InitSDK();
    void ShowDefaultPolicyDialog();
    void DealDialogAgreeResult(bool agreed);
    void RequestPermissions();
    void InitVurroPlay();

    bool IsRealName() const;
    void RealName();
    void GetUserInfo(const PublisherSdk::User& user);
    void OnRealNameEnd(bool verified);
    const std::string& GetPlayerId() const { return playerId_; }

    void UserAgreement();
    void PrivacyPolicy();
    void ShowAgeTipIcon() const;
    void ShowCustomAgeTip() const;
    void ShowCustomHealthGameTip() const;

    /// The platform offers nothing behind these.
    void WeChatLogin() {}
    void CheckTrackingAuthorization() {}
    void CustomerService() {}

private:
    void OnPolicyAnswer(bool agreed);
    void OnPermissionsAnswer(const PublisherSdk::Permissions& denied);
    void VerifyIfNeeded();

    std::string playerId_;
};

}  // namespace bellhop
