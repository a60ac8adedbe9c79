#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/core/Tracked.h"
#include "platform/sdk/HostActivity.h"
#include "platform/sdk/SDKInterface.h"

namespace bellhop {

/// The bridge to a HostActivity. On the development channel "0", login and videos succeed without the host.
class AndroidSDKInterface : public SDKInterface, public Tracked {
public:
    static AndroidSDKInterface& Instance();

    /// Calls the host by method name, after making the save durable. A call that fails is logged and yields nothing.
    static HostResult SDKCall(std::string_view method, const HostArguments& arguments = {});

    /// The same for a result of bool, std::int64_t or std::string; false, 0 or empty when the call fails.
    template <class Result>
    static Result SDKCall(std::string_view method, const HostArguments& arguments = {}) {
        const HostResult result = SDKCall(method, arguments);
        return std::holds_alternative<Result>(result) ? std::get<Result>(result) : Result{};
    }

    void Init() override;
    bool IsBindWeiChat() override;
    void Login(std::string_view loginType) override;
    void BindAccount() override;
    bool Logout() override;
    bool IsSupportLogout() override;
    std::string GetChannelName() override;
    bool SDKExit() override;
    bool IsSupportExit() override;
    void ShowPrivacy() override;
    void ShowUserAgreement() override;
    void Pay(int productId, int num) override;
    void CheckHistoryPay() override;
    void ShowRewardVideo() override;
    void ShowPopAd() override;
    std::string GetVersionName() override;
    std::int64_t GetUserId() override;
    bool IsRealName() override;
    void RealName() override;
    void reportOrderComplete(bool isReOrder) override;

    /// An order that the host's payment page has been given and has not answered yet.
    struct HostOrder {
        std::string id;
        int productId = 0;
        /// The payment of SDKMgr that it was made for.
        int pay = 0;
    };

    /// The order that an answer of the payment page is about: the one that it names, else the oldest (of the product,
    /// when one is given), as a host may name its orders by ids of its own. Nothing when no order awaits such an
    /// answer, or when the answer repeats one that was taken.
    std::optional<HostOrder> TakeHostOrder(const std::string& orderId, std::optional<int> productId = std::nullopt);

    /// Whether an order of the product has been answered in this run, so that an answer naming no order may repeat it.
    bool HasAnswered(int productId) const { return answeredProducts_.contains(productId); }
    /// Counts an answer for the product as one of this run, whether or not it answered a waiting order.
    void NoteAnswered(int productId) { answeredProducts_.insert(productId); }

    /// The product of the last order request.
    int curPayId = 0;

private:
    bool IsDevelopmentChannel();
    void OnOrderDataBack(bool ok, const std::string& body);
    /// Whether this device has delivered the order, or waits for the host to answer it.
    bool IsSeen(const std::string& orderId) const;

    std::deque<HostOrder> ordersAtHost_;
    std::unordered_set<std::string> answeredOrderIds_;
    std::unordered_set<int> answeredProducts_;
};

}  // namespace bellhop
