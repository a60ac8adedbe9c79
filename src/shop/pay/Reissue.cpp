// The re-issue of purchases that the host holds as paid and the game never delivered.

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/data/JsonFields.h"
#include "framework/text/StringConfMgr.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/pay/PayTexts.h"
#include "shop/store/StoreConf.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/items/ItemList.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// The host's answer with its list of undelivered purchases; nothing when it has none that is readable.
std::optional<JsonFields::Json> ReadHistoryPays(const std::string& text) {
    auto answer = JsonFields::ParseObject(text);
    if (!answer || !answer->contains("historyPays") || !answer->at("historyPays").is_array()) {
        return std::nullopt;
    }
    return answer;
}

/// An entry of the host's list; one that is not a product id reads as nothing.
std::optional<int> ListedProduct(const JsonFields::Json& entry) {
    return ParseNumber<int>(entry.is_string() ? entry.get<std::string>() : JsonFields::Write(entry));
}

std::vector<std::optional<int>> ReadAppHistoryPayList(const std::string& text) {
    const auto answer = ReadHistoryPays(text);
    if (!answer) {
        Log::Warning("The host's list of undelivered purchases was not understood");
        return {};
    }
    std::vector<std::optional<int>> productIds;
    for (const JsonFields::Json& entry : answer->at("historyPays")) {
        productIds.push_back(ListedProduct(entry));
    }
    return productIds;
}

}  // namespace

void SDKMgr::OnHistoryPayBack(const std::string& json) {
    historyPayData_ = json;
    if (awaitingHistory_) {
        CheckHistoryPayData();
    }
}

bool SDKMgr::CheckHistoryPayData() {
    awaitingHistory_ = historyPayData_.empty();
    if (awaitingHistory_ || ReadAppHistoryPayList(historyPayData_).empty()) {
        return false;
    }
    UIUtils::ShowSurePop(StringConfMgr::GetLanguage(Text::UndeliveredPurchases), {this, &SDKMgr::ReissueHistoryPays});
    return true;
}

void SDKMgr::ReissueHistoryPays() {
    ItemList goods;
    for (const std::optional<int>& productId : ReadAppHistoryPayList(std::exchange(historyPayData_, {}))) {
        if (const StoreConf* product = productId ? StoreConfMgr::Instance().GetModel(*productId) : nullptr) {
            // As granted, doubled for a first purchase; a seller that shows its goods itself has them shown once.
            const std::vector<int> counts = product->CountsNow();
            const int listsBefore = DisplayItemWin::ListsOpened();
            OnPayBack(true, product->id, 1, true, "");
            if (DisplayItemWin::ListsOpened() == listsBefore) {
                goods.Add(product->itemId, counts);
            }
        }
    }
    if (!goods.itemIds.empty()) {
        WindowMgr::Instance().OpenWin(WinName::DisplayItem, {goods.itemIds, goods.counts});
    }
}

bool SDKMgr::TakeListedPurchase(int productId) {
    std::optional<JsonFields::Json> answer = ReadHistoryPays(historyPayData_);
    if (!answer) {
        return false;
    }
    JsonFields::Json& entries = answer->at("historyPays");
    const auto listed = std::find_if(entries.begin(), entries.end(), [productId](const JsonFields::Json& entry) {
        return ListedProduct(entry) == productId;
    });
    if (listed == entries.end()) {
        return false;
    }
    entries.erase(listed);
    historyPayData_ = JsonFields::Write(*answer);
    return true;
}

}  // namespace bellhop
