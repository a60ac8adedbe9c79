/*
 * Gives the requests of SDKInterface fixed outcomes: some return constants, four are answered in
 * the .cpp through SDKMgr or AdMgr, and the rest do nothing.
 */
#pragma once

#include "platform/sdk/SDKInterface.h"

namespace bellhop {

/// A bridge for development that answers at once, without a host. No shipped build creates it.
class SDKInterfaceDefault : public SDKInterface {
public:
    void Init() override;
    bool IsBindWeiChat() override { return true; }
    void Login(std::string_view loginType) override;
    void BindAccount() override {}
    // False means that no host was asked, which SDKMgr::Logout passes on to its caller.
    bool Logout() override { return false; }
    bool IsSupportLogout() override { return false; }
    std::string GetChannelName() override { return "editor"; }
    bool SDKExit() override { return false; }
    bool IsSupportExit() override { return false; }
    void ShowPrivacy() override {}
    void ShowUserAgreement() override {}
    void Pay(int productId, int num) override;
    void CheckHistoryPay() override {}
    void ShowRewardVideo() override;
    void ShowPopAd() override {}
    std::string GetVersionName() override { return {}; }
    std::int64_t GetUserId() override { return 0; }
    // True lets a login start without a verification step, so RealName has nothing to do.
    bool IsRealName() override { return true; }
    void RealName() override {}
    void reportOrderComplete(bool) override {}
};

}  // namespace bellhop
