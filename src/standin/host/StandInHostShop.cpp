#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/data/JsonFields.h"
#include "platform/sdk/HostProtocol.h"
#include "standin/host/StandInHost.h"

namespace bellhop {

HostResult StandInHost::Pay(const Request& request) {
    const auto params = JsonFields::ParseObject(request.argument);
    if (!params || !params->contains("price") || !params->at("price").is_number()) {
        throw std::invalid_argument("the payment's parameters are malformed");
    }
    const HostStore::Order order{JsonFields::Text(*params, "orderId").value_or(""),
                                 JsonFields::Text(*params, "productId").value_or("")};
    const std::string detail =
        fmt::format("{}\n¥ {:.2f}", JsonFields::Text(*params, "name").value_or(""), params->at("price").get<double>());
    const auto answered = [this, request, order](HostOutcome outcome, const std::string&) {
        SettlePayment(request, outcome, order);
    };
    Decide(request, {.prefab = "HostPay", .detail = detail, .answered = {this, answered}});
    return {};
}

void StandInHost::SettlePayment(const Request& request, HostOutcome outcome, const HostStore::Order& order) {
    if (outcome != HostOutcome::Ok) {
        const auto code = outcome == HostOutcome::Cancel ? AndroidPayEvent::PayCancel : AndroidPayEvent::PayFail;
        Post(request, HostAnswer::Pay, JsonFields::Write({{"code", code}, {"msg", ""}, {"orderid", order.id}}));
        return;
    }
    store_.AddOrder(order);
    Post(request, HostAnswer::Pay,
         JsonFields::Write({{"code", AndroidPayEvent::PaySuccess}, {"msg", order.productId}, {"orderid", order.id}}),
         order.id);
}

HostResult StandInHost::ListOrders(const Request& request) {
    listedOrders_.clear();
    JsonFields::Json products = JsonFields::Json::array();
    for (const HostStore::Order& order : store_.UnfinishedOrders()) {
        listedOrders_.push_back(order.id);
        products.push_back(order.productId);
    }
    Post(request, HostAnswer::HistoryPay, JsonFields::Write({{"historyPays", products}}));
    return {};
}

HostResult StandInHost::CompleteOrder(const Request& request) {
    // The report names no order: it closes the last one paid, or the oldest of those given for re-issue. One for goods
    // that came by mail must not close an order that is still owed.
    if (request.argument == FlagText(true) && !listedOrders_.empty()) {
        store_.FinishOrder(listedOrders_.front());
        listedOrders_.pop_front();
    } else if (request.argument == FlagText(false) && !announcedOrder_.empty()) {
        store_.FinishOrder(std::exchange(announcedOrder_, {}));
    }
    return {};
}

HostResult StandInHost::PlayVideo(const Request& request) {
    if (request.script.outcome == HostOutcome::Ask) {
        Post(request, HostAnswer::RewardAd, std::string(AdsEvent::OnAdShow));
    }
    const auto answered = [this, request](HostOutcome outcome, const std::string&) { EndVideo(request, outcome); };
    Decide(request, {.prefab = "HostVideo", .answered = {this, answered}});
    return {};
}

void StandInHost::EndVideo(const Request& request, HostOutcome outcome) {
    const auto say = [&](std::string_view word) { Post(request, HostAnswer::RewardAd, std::string(word)); };
    if (outcome == HostOutcome::Fail) {
        say(AdsEvent::OnAdError);
        return;
    }
    if (outcome == HostOutcome::Ok) {
        say(AdsEvent::OnAdReward);
    }
    say(AdsEvent::OnAdClose);
}

}  // namespace bellhop
