#pragma once

#include <string>

#include "framework/core/Singleton.h"
#include "framework/time/TimerData.h"

namespace bellhop {

struct LoginUserInfo;

/// Turns the host's results into player state, analytics and events. Its payment operations are in shop/pay.
class SDKMgr : public Singleton<SDKMgr> {
public:
    /// Starts the host's SDK; "OnSDKInited" follows.
    void InitSDK();
    void OnInitSDK(bool success);

    /// The result of a login made without the host, for which the device is the account.
    void LoginResult(bool success);

    /// The result of a login, or of a binding, at the host.
    void LoginResult(bool success, const LoginUserInfo& info);
    bool Logout();

    /// Starts the host's binding when the account is a guest's; answers whether it did.
    bool BindAccount();

    std::string GetChannelName();
    bool SDKExit();
    void ShowPrivacy();
    void ShowUserAgreement();

    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool pause);

    /// Starts the purchase of a "store" row; the result is "OnPayEnd". No event follows when the account must be bound
    /// first, the reward window is open, another payment is pending or the order cannot be made.
    void Pay(int productId, int num = 1);

    /// Ends the pending state of a payment and frees the screen.
    void PayNotBack();

    /// Completes one purchase, whether live, re-issued or sent by mail: grants its goods and raises "OnPayEnd".
    void OnPayBack(bool ok, int productId, int num, bool isReOrder, const std::string& orderId);

    /// Keeps the host's list of undelivered purchases until the hub asks for it.
    void OnHistoryPayBack(const std::string& json);

    /// Offers the re-issue of undelivered purchases; answers whether its pop-up has opened.
    bool CheckHistoryPayData();

    /// Tells the backend that a purchase token has been used.
    void MarkPayUse(const std::string& token);

private:
    void ReissueHistoryPays();

    TimerData payTimer_;
    std::string historyPayData_;
    /// The hub has asked for the re-issue in this run, before the host had answered.
    bool awaitingHistory_ = false;
};

}  // namespace bellhop
