// The bridge's share of a purchase: from the order server to the host's payment page.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/JsonFields.h"
#include "engine/net/Form.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/save/PlayerBaseData.h"
#include "platform/cloud/ApiPath.h"
#include "platform/cloud/HttpUtils.h"
#include "platform/sdk/AndroidSDKInterface.h"
#include "platform/sdk/HostProtocol.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/pay/PayTexts.h"
#include "shop/store/StoreConf.h"
#include "ui/popups/UIUtils.h"

namespace bellhop {
namespace {

constexpr int kHundredthsPerYuan = 100;
/// An order id becomes a key of the save and of the host's store, at every purchase.
constexpr std::size_t kMaxOrderIdLength = 64;

struct PayOrderData {
    std::string orderId;
    std::string extensionInfo;
};

std::string NotifyAddress() {
    return GameStartConfigs::Instance().orderServerUrl + ApiPath::PayResult;
}

/// The address holds the app secret: never log it.
std::string OrderAddress(const StoreConf& product) {
    const GameStartConfigs& settings = GameStartConfigs::Instance();
    const Form query{{"amount", std::to_string(product.price * kHundredthsPerYuan)},
                     {"app_id", settings.appId},
                     {"bundle", settings.bundleId},
                     {"item_desc", product.des},
                     {"item_id", std::to_string(product.id)},
                     {"item_name", product.des},
                     {"notify_url", NotifyAddress()},
                     {"sign_type", "md5"},
                     {"timestamp", std::to_string(std::llround(Time::UnixNow() * 1000))},
                     {"user_id", PlayerBaseData::Instance().RoleId()},
                     {"key", settings.appSecret}};
    return settings.orderServerUrl + ApiPath::GetOrder + "?" + EncodeForm(query);
}

/// Nothing unless the server says that it made an order.
std::optional<PayOrderData> ReadPayOrderBack(const std::string& body) {
    const auto reply = JsonFields::ParseObject(body);
    const JsonFields::Json* data = reply ? JsonFields::Child(*reply, "data") : nullptr;
    if (!reply || !data || JsonFields::Text(*reply, "code") != "0") {
        return std::nullopt;
    }
    const PayOrderData order{JsonFields::Text(*data, "order_id").value_or(""),
                             JsonFields::Text(*data, "extension_info").value_or("")};
    // Without an id, a repeated answer to the payment could not be told from a new one.
    if (order.orderId.empty() || order.orderId.size() > kMaxOrderIdLength) {
        Log::Warning(fmt::format("The order server gave an order id of {} bytes", order.orderId.size()));
        return std::nullopt;
    }
    return order;
}

std::string AndroidPayParams(const StoreConf& product, const PayOrderData& order) {
    return JsonFields::Write({{"price", static_cast<double>(product.price)},
                              {"productId", std::to_string(product.id)},
                              {"orderId", order.orderId},
                              {"name", product.des},
                              {"des", product.des},
                              {"notifyUrl", NotifyAddress()},
                              {"extInfo", order.extensionInfo}});
}

}  // namespace

void AndroidSDKInterface::Pay(int productId, int /*num*/) {
    const StoreConf* product = StoreConfMgr::Instance().GetModel(productId);
    if (!product) {
        return;
    }
    curPayId = productId;
    UIUtils::ShowNetConect(Text::RequestingOrder);
    HttpUtils::Instance().GetDataByUrl(OrderAddress(*product), {this, &AndroidSDKInterface::OnOrderDataBack});
}

void AndroidSDKInterface::OnOrderDataBack(bool ok, const std::string& body) {
    UIUtils::HideNetConect();
    if (!ok) {
        UIUtils::ShowPopAlert(Text::OrderServerUnreachable);
        return;
    }
    const auto order = ReadPayOrderBack(body);
    if (!order || IsSeen(order->orderId)) {
        // An error page may quote the address, so the body stays out of the log.
        Log::Warning("The order server made no order");
        UIUtils::ShowPopAlert(Text::OrderRefused);
        return;
    }
    if (const StoreConf* product = StoreConfMgr::Instance().GetModel(curPayId)) {
        ordersAtHost_.push_back({order->orderId, product->id, SDKMgr::Instance().PendingPay()});
        SDKCall(HostMethod::Pay, {AndroidPayParams(*product, *order)});
    }
}

bool AndroidSDKInterface::IsSeen(const std::string& orderId) const {
    // The host would take the payment for an order that the game refuses to deliver again, or that it cannot tell
    // from the one that waits.
    if (!SDKMgr::IsDelivered(orderId) &&
        std::ranges::find(ordersAtHost_, orderId, &HostOrder::id) == ordersAtHost_.end()) {
        return false;
    }
    Log::Warning(fmt::format("The order server gave the id {} of an order that this device has seen", orderId));
    return true;
}

std::optional<AndroidSDKInterface::HostOrder> AndroidSDKInterface::TakeHostOrder(const std::string& orderId,
                                                                                 std::optional<int> productId) {
    auto answered = std::ranges::find(ordersAtHost_, orderId, &HostOrder::id);
    if (answered == ordersAtHost_.end()) {
        if (!orderId.empty() && answeredOrderIds_.contains(orderId)) {
            return std::nullopt;
        }
        answered = std::ranges::find_if(
            ordersAtHost_, [&](const HostOrder& order) { return !productId || order.productId == *productId; });
    }
    if (answered == ordersAtHost_.end()) {
        return std::nullopt;
    }
    if (!orderId.empty()) {
        answeredOrderIds_.insert(orderId);
    }
    const HostOrder taken = *answered;
    NoteAnswered(taken.productId);
    ordersAtHost_.erase(answered);
    return taken;
}

}  // namespace bellhop
