#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bellhop {

/// The bridge to the host: everything that the game asks of the platform it runs on.
class SDKInterface {
public:
    /// The bridge of this build.
    static SDKInterface& Instance();

    virtual ~SDKInterface() = default;

    /// Starts the host's SDK; the result reaches SDKMgr::OnInitSDK.
    virtual void Init() = 0;

    /// Whether the account is bound to a messenger account already.
    virtual bool IsBindWeiChat() = 0;

    /// Takes a LoginType; the result reaches SDKMgr::LoginResult.
    virtual void Login(std::string_view loginType) = 0;
    virtual void BindAccount() = 0;

    /// Answers whether the host was asked.
    virtual bool Logout() = 0;
    virtual bool IsSupportLogout() = 0;
    virtual std::string GetChannelName() = 0;

    /// Asks the host for its exit dialog; answers whether it has one.
    virtual bool SDKExit() = 0;
    virtual bool IsSupportExit() = 0;
    virtual void ShowPrivacy() = 0;
    virtual void ShowUserAgreement() = 0;

    /// Orders the product and hands the order to the host; the result reaches SDKMgr::OnPayBack.
    virtual void Pay(int productId, int num) = 0;

    /// Asks for the orders that were paid but never delivered.
    virtual void CheckHistoryPay() = 0;
    virtual void ShowRewardVideo() = 0;
    virtual void ShowPopAd() = 0;
    virtual std::string GetVersionName() = 0;
    virtual std::int64_t GetUserId() = 0;

    /// Whether real-name verification is done, so that a login may start.
    virtual bool IsRealName() = 0;
    virtual void RealName() = 0;

    /// Tells the host that an order's goods have been delivered.
    virtual void reportOrderComplete(bool isReOrder) = 0;
};

}  // namespace bellhop
