#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/data/JsonFields.h"
#include "platform/sdk/HostProtocol.h"
#include "standin/host/StandInHost.h"

namespace bellhop {
namespace {

/// How long a host that repeats itself waits before it does.
constexpr double kRepeatSeconds = 1;

}  // namespace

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
    if (request.script.outcome != HostOutcome::Repeat) {
        PostPaid(request, order, true);
        return;
    }
    PostPaid(request, order, false);
    PostPaid(request, order, false, kRepeatSeconds);
    store_.AddRepeat(order);
}

void StandInHost::PostPaid(const Request& request, const HostStore::Order& order, bool named, double later) {
    Post(request, HostAnswer::Pay,
         JsonFields::Write({{"code", AndroidPayEvent::PaySuccess},
                            {"msg", order.productId},
                            {"orderid", named ? order.id : std::string()}}),
         order.id, later);
}

HostResult StandInHost::ListOrders(const Request& request) {
    listedOrders_.clear();
    JsonFields::Json products = JsonFields::Json::array();
    for (const HostStore::Order& order : store_.UnfinishedOrders()) {
        listedOrders_.push_back(order.id);
        products.push_back(order.productId);
    }
    Post(request, HostAnswer::HistoryPay, JsonFields::Write({{"historyPays", products}}));
    // A host that repeats itself sends the answers of the last run again, once the game has logged in.
    for (const HostStore::Order& order : store_.TakeRepeats()) {
        PostPaid({}, order, true);
        PostPaid({}, order, false);
    }
    return {};
}

HostResult StandInHost::CompleteOrder(const Request& request) {
    // The report names no order: it closes the last one paid, or the oldest of those given for re-issue. One for goods
    // that came by mail must not close an order that is still owed.
    if (request.argument == FlagText(true) && !listedOrders_.empty()) {
        FinishOrder(listedOrders_.front());
    } else if (request.argument == FlagText(false) && !announcedOrder_.empty()) {
        FinishOrder(announcedOrder_);
    }
    return {};
}

void StandInHost::FinishOrder(std::string orderId) {
    store_.FinishOrder(orderId);
    // Finished either way, it is neither the last paid nor one that a re-issue is still to close.
    std::erase(listedOrders_, orderId);
    if (announcedOrder_ == orderId) {
        announcedOrder_.clear();
    }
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
