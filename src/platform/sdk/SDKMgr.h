#pragma once

#include <string>
#include <vector>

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
    /// first, the reward window is open, another payment is pending, the host has not heard of the last delivery yet or
    /// the order cannot be made.
    void Pay(int productId, int num = 1);

    /// Ends the pending state of a payment and frees the screen; does nothing while no payment is pending.
    void PayNotBack();

    /// The number of the pending payment, 0 while none is. Each payment of a run has its own, so that a late answer
    /// is not taken for the answer to a later payment.
    int PendingPay() const { return pendingPay_; }

    /// Ends the pending state when `pay` is the pending payment.
    void EndPendingPay(int pay);

    /// Completes one purchase, whether live, re-issued or sent by mail: grants its goods and raises "OnPayEnd". The
    /// pending state is the caller's to end, as the completion may belong to an earlier payment or to none.
    void OnPayBack(bool ok, int productId, int num, bool isReOrder, const std::string& orderId);

    /// Completes a success of the host's payment page that answers no order of this run: a late answer to an order of
    /// an earlier one. It is delivered once play has started, only while the host lists its product as unfinished,
    /// and never twice for one order id; the re-issue then offers that product once fewer.
    void OnLatePayBack(int productId, const std::string& orderId);

    /// Whether the disk knows the order as delivered, in this run or an earlier one.
    static bool IsDelivered(const std::string& orderId);

    /// Keeps the host's list of undelivered purchases until the hub asks for it.
    void OnHistoryPayBack(const std::string& json);

    /// Offers the re-issue of undelivered purchases; answers whether its pop-up has opened.
    bool CheckHistoryPayData();

    /// Tells the backend that a purchase token has been used.
    void MarkPayUse(const std::string& token);

private:
    void ReissueHistoryPays();
    /// Takes one entry of the product off the host's list of undelivered purchases; false when it lists none.
    bool TakeListedPurchase(int productId);

    /// Tells the host that an order is delivered, once its goods are on the disk.
    void ReportDelivered(bool isReOrder);
    /// Runs after each commit that has put all writes on the disk.
    void ReportSavedDeliveries();

    TimerData payTimer_;
    int payCount_ = 0;
    int pendingPay_ = 0;
    /// The re-issue flags of the deliveries that the host has not heard of yet, the oldest first.
    std::vector<bool> unreported_;
    std::string historyPayData_;
    /// The hub has asked for the re-issue in this run, before the host had answered.
    bool awaitingHistory_ = false;
};

}  // namespace bellhop
