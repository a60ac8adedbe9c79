// SDKMgr's share of a purchase: its start and its completion.

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"
#include "engine/storage/Preferences.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/core/ZLogger.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "liveops/task/TaskComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/cloud/AESEncryption.h"
#include "platform/cloud/ApiPath.h"
#include "platform/cloud/HttpUtils.h"
#include "platform/sdk/SDKInterface.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/pay/PayTexts.h"
#include "shop/store/StoreConf.h"
#include "ui/popups/SaveTexts.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kPendingSeconds = 10;

/// The preference that remembers an order as delivered.
std::string DeliveredKey(const std::string& orderId) {
    return "paidorder_" + orderId;
}

void ReportPurchase(std::string_view event, const StoreConf& product, int num, bool first) {
    DataCollectMgr::Instance().CollectStats(event, {{"pay_amount", product.price},
                                                    {"payment_name", std::to_string(product.id)},
                                                    {"currency_type", "CNY"},
                                                    {"payment_num", num},
                                                    {"is_first", first}});
}

bool NothingPaidYet() {
    return GlobCompontents::Instance().GetTotalConsumRMB() == 0;
}

void GrantGoods(const StoreConf& product) {
    const std::vector<int> counts = product.CountsNow();
    for (std::size_t i = 0; i < product.itemId.size(); ++i) {
        ItemComponent::Instance().AddItemNum(product.itemId[i], counts[i]);
    }
}

void CountPayment(const StoreConf& product, int num, const std::string& orderId) {
    DataCollectMgr& analytics = DataCollectMgr::Instance();
    const std::string now = TimeUtils::GetCurrentTime().ToString();
    const bool first = NothingPaidYet();
    ReportPurchase(DataCollectKey::Payment, product, num, first);
    if (first) {
        analytics.SetOnceUserProperties({{"first_pay_time", now}});
    }
    TaskComponent::Instance().TaskComplate(TaskType::Pay, 1, product.price);
    analytics.CollectPayData(product.id, PayReport::Paid, orderId);
    GlobCompontents::Instance().SetConsumRMB(product.price);
    DataUtils::SaveData(PlayerPrefsKey::LASTRECHARGETIME, TimeUtils::GetCurTimeForString());
    analytics.SetUserProperties({{"last_pay_time", now}});
    analytics.AddUserProperties({{"total_pay_amount", product.price}, {"total_pay_times", 1}});
}

void AnnouncePayEnd(bool ok, int productId) {
    EvtManager::Instance().DispatchEvent(EvtName::OnPayEnd, {ok, productId});
}

void Deliver(const StoreConf& product, int num, const std::string& orderId) {
    const bool doubled = product.DoublesNow();
    GrantGoods(product);
    CountPayment(product, num, orderId);
    if (!orderId.empty()) {
        Preferences::SetInt(DeliveredKey(orderId), 1);
    }
    AnnouncePayEnd(true, product.id);
    // Only now, so that the listeners can still see that this purchase was doubled.
    if (doubled) {
        GlobCompontents::Instance().SetFirstRecharge(product.id);
    }
}

/// Whether the order was delivered, and then says so.
bool WasDelivered(const std::string& orderId) {
    if (!SDKMgr::IsDelivered(orderId)) {
        return false;
    }
    Log::Warning(fmt::format("Order {} has been delivered already", orderId));
    return true;
}

}  // namespace

bool SDKMgr::IsDelivered(const std::string& orderId) {
    return !orderId.empty() && Preferences::HasKey(DeliveredKey(orderId));
}

void SDKMgr::Pay(int productId, int num) {
    if (BindAccount() || WindowMgr::Instance().HasShow(WinName::DisplayItem) || pendingPay_ != 0) {
        return;
    }
    // While the host has not heard of a delivery, a new order could be taken for it. The save may fail for long, so
    // the player is told why nothing happens.
    if (!unreported_.empty()) {
        UIUtils::ShowPopAlert(Preferences::Failing() ? Text::SaveFailing : Text::PurchaseUnderWay);
        return;
    }
    const StoreConf* product = StoreConfMgr::Instance().GetModel(productId);
    if (!product) {
        ZLogger::LogError("Product {} cannot be bought: the table \"store\" has no such row", productId);
        return;
    }
    WindowMgr::Instance().SetClickStatus(false);
    pendingPay_ = ++payCount_;
    payTimer_ = TimerMgr::Instance().AddTimer(kPendingSeconds, {this, &SDKMgr::PayNotBack}, false);

    DataCollectMgr::Instance().CollectPayData(productId, PayReport::Ordered, "");
    const bool first = GlobCompontents::Instance().GetFirstInitOrder();
    ReportPurchase(DataCollectKey::InitOrder, *product, num, first);
    if (first) {
        DataUtils::SaveData(PlayerPrefsKey::InitOrder, 1);
    }
    SDKInterface::Instance().Pay(productId, num);
}

void SDKMgr::PayNotBack() {
    // The shield is shared: it is lowered only as often as a payment raised it.
    if (std::exchange(pendingPay_, 0) != 0) {
        WindowMgr::Instance().SetClickStatus(true);
    }
    payTimer_.Reset();
}

void SDKMgr::EndPendingPay(int pay) {
    if (pay != 0 && pay == pendingPay_) {
        PayNotBack();
    }
}

void SDKMgr::OnPayBack(bool ok, int productId, int num, bool isReOrder, const std::string& orderId) {
    if (ok && WasDelivered(orderId)) {
        return;
    }
    const StoreConf* product = StoreConfMgr::Instance().GetModel(productId);
    if (ok && product) {
        Deliver(*product, num, orderId);
        ReportDelivered(isReOrder);
        return;
    }
    if (product) {
        ReportPurchase(DataCollectKey::PaymentFail, *product, num, NothingPaidYet());
    }
    AnnouncePayEnd(false, productId);
}

void SDKMgr::OnLatePayBack(int productId, const std::string& orderId) {
    if (WasDelivered(orderId)) {
        return;
    }
    // Until play starts, the cloud record may yet replace the goods; the host keeps the order, and the re-issue brings
    // it at the hub.
    if (!DataUtils::DataAsyncEnd()) {
        Log::Warning(
            fmt::format("A late payment answer for product {} came before play started; it is left to the "
                        "re-issue",
                        productId));
        return;
    }
    // The host's list is what it still owes. An answer for a product that it does not list has been delivered, or
    // came before the list, and then the re-issue brings it.
    if (!TakeListedPurchase(productId)) {
        Log::Warning(
            fmt::format("A late payment answer for product {} is not delivered: the host lists it as "
                        "delivered, or has not said yet",
                        productId));
        return;
    }
    OnPayBack(true, productId, 1, false, orderId);
}

void SDKMgr::ReportDelivered(bool isReOrder) {
    unreported_.push_back(isReOrder);
    // Nor may the cloud get goods that the disk has not: a next start from it would have them re-issued.
    DataUtils::HoldUploads(true);
    // The host hears right after whichever commit puts the goods on the disk: this one or, when it fails, the next
    // one that can write, which is the frame's own at the latest. A kill can then fall only before that commit, where
    // the host still lists the order and nothing of it is saved, or after the report.
    Preferences::OnDurable().Add({this, &SDKMgr::ReportSavedDeliveries});
    Preferences::WantDurable();
    if (!Preferences::Commit()) {
        Log::Warning("A delivery is not reported to the host until the game can be saved");
    }
}

void SDKMgr::ReportSavedDeliveries() {
    // The host forgets an order when it hears of it, so it hears only once the goods, the listeners' own among them,
    // are on the disk: an order that stays listed is offered again, while a forgotten one would be lost.
    if (unreported_.empty()) {
        return;
    }
    for (const bool isReOrder : std::exchange(unreported_, {})) {
        SDKInterface::Instance().reportOrderComplete(isReOrder);
    }
    DataUtils::HoldUploads(false);
    DataUtils::SaveChangedToServer();
}

void SDKMgr::MarkPayUse(const std::string& token) {
    const GameStartConfigs& settings = GameStartConfigs::Instance();
    const std::string mark = JsonFields::Write({{"game_id", std::to_string(settings.gameId)},
                                                {"open_id", PlayerBaseData::Instance().RoleId()},
                                                {"token", token},
                                                {"is_use", true}});
    if (const auto sealed = AESEncryption::AesEncryptor_Hex(mark, settings.cipherKey)) {
        const auto answered = [](bool stored) {
            if (!stored) {
                Log::Warning("The backend did not take the mark of a used purchase token");
            }
        };
        HttpUtils::Instance().PostData(settings.backendUrl + ApiPath::UpdateUseStatus, *sealed, {this, answered});
    }
}

}  // namespace bellhop
