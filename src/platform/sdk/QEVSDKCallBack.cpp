#include "platform/sdk/QEVSDKCallBack.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/data/JsonFields.h"
#include "framework/save/LoginUserInfo.h"
#include "platform/sdk/AndroidSDKInterface.h"
#include "platform/sdk/HostProtocol.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/ads/AdMgr.h"

namespace bellhop {
namespace {

void LogAnswer(std::string_view name, std::string_view text) {
    Log::Info(fmt::format("安卓CallBackLog:{}:{}", name, text));
}

LoginUserInfo ReadLogin(const JsonFields::Json& json) {
    constexpr int kUnreadableCode = -1;
    const auto text = [&json](const char* name) { return JsonFields::Text(json, name).value_or(""); };
    return {.code = json.contains("code") ? ParseNumber<int>(text("code")).value_or(kUnreadableCode) : 0,
            .userId = text("userId"),
            .userName = text("userName"),
            .token = text("token"),
            .bindStatus = JsonFields::Flag(json, "bindStatus"),
            .exChange = JsonFields::Flag(json, "exChange"),
            .msg = text("msg")};
}

}  // namespace

void QEVSDKCallBack::Listen() {
    if (HostActivity::Running()) {
        HostActivity::Get().receiver = {this, &QEVSDKCallBack::Receive};
    }
}

void QEVSDKCallBack::Receive(std::string_view name, const std::string& text) {
    if (name == HostAnswer::SdkInit) {
        OnSdkInit(text);
    } else if (name == HostAnswer::Login) {
        OnLoginBack(text);
    } else if (name == HostAnswer::Logout) {
        Log::Info("Callback->OnLogout");
    } else if (name == HostAnswer::Pay) {
        OnPayBack(text);
    } else if (name == HostAnswer::HistoryPay) {
        OnHistoryPayBack(text);
    } else if (name == HostAnswer::RewardAd) {
        OnRewardAdBack(text);
    } else if (name != HostAnswer::PrivacyPolicy) {
        Log::Warning(fmt::format("The host sent the unknown message \"{}\"", name));
    }
}

void QEVSDKCallBack::OnSdkInit(const std::string& result) {
    LogAnswer(HostAnswer::SdkInit, result);
    SDKMgr::Instance().OnInitSDK(result == "true");
}

void QEVSDKCallBack::OnLoginBack(const std::string& json) {
    auto record = JsonFields::ParseObject(json);
    if (!record) {
        // The token cannot be picked out of a text that does not parse, so none of it is logged.
        LogAnswer(HostAnswer::Login, "(unreadable)");
        SDKMgr::Instance().LoginResult(false, LoginUserInfo{});
        return;
    }
    const LoginUserInfo info = ReadLogin(*record);
    record->erase("token");
    LogAnswer(HostAnswer::Login, JsonFields::Write(*record));
    SDKMgr::Instance().LoginResult(info.code == 0 && !info.userId.empty(), info);
}

void QEVSDKCallBack::OnPayBack(const std::string& json) {
    LogAnswer(HostAnswer::Pay, json);
    const JsonFields::Json answer = JsonFields::ParseObject(json).value_or(JsonFields::Json::object());
    const std::string code = JsonFields::Text(answer, "code").value_or("");
    const auto productId = ParseNumber<int>(JsonFields::Text(answer, "msg").value_or(""));
    const std::string orderId = JsonFields::Text(answer, "orderid").value_or("");
    SDKMgr& payments = SDKMgr::Instance();
    AndroidSDKInterface& bridge = AndroidSDKInterface::Instance();
    if (code == AndroidPayEvent::PaySuccess && productId) {
        if (const auto order = bridge.TakeHostOrder(orderId, productId)) {
            // A late answer ends no pending payment but its own. One that names no order is kept as delivered under
            // the id of the order that it answers.
            payments.EndPendingPay(order->pay);
            payments.OnPayBack(true, *productId, 1, false, orderId.empty() ? order->id : orderId);
        } else if (orderId.empty() && bridge.HasAnswered(*productId)) {
            // Where the host still owes an earlier order of the product, the re-issue delivers it.
            Log::Warning("A payment answer that names no order may repeat one of this run; it is not delivered");
        } else {
            // A late answer is an answer of this run too, which a host may repeat without naming the order.
            bridge.NoteAnswered(*productId);
            payments.OnLatePayBack(*productId, orderId);
        }
    } else if (code == AndroidPayEvent::PayCancel || code == AndroidPayEvent::PayFail) {
        // A failure names no product: it is the one of the order that it answers, which need not be the last.
        if (const auto order = bridge.TakeHostOrder(orderId)) {
            payments.EndPendingPay(order->pay);
            payments.OnPayBack(false, order->productId, 1, false, "");
        } else {
            Log::Warning("The host's payment page answered an order that it was not given");
        }
    } else {
        Log::Warning("The host's answer to a payment was not understood");
    }
}

void QEVSDKCallBack::OnHistoryPayBack(const std::string& json) {
    LogAnswer(HostAnswer::HistoryPay, json);
    SDKMgr::Instance().OnHistoryPayBack(json);
}

void QEVSDKCallBack::OnRewardAdBack(const std::string& word) {
    LogAnswer(HostAnswer::RewardAd, word);
    AdMgr& ads = AdMgr::Instance();
    if (word == AdsEvent::OnAdReward) {
        ads.OnRewardResult(true);
    } else if (word == AdsEvent::OnAdError || word == AdsEvent::OnAdRewardFailed) {
        ads.OnRewardResult(false);
    } else if (word == AdsEvent::OnAdClose) {
        ads.OnCloseReward();
    } else if (word == AdsEvent::OnAdShow) {
        ads.OnShowReward();
    }
}

}  // namespace bellhop
