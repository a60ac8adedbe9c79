/*
 * Runs one purchase at a time through a PurchaseService: Pay stores the product and the callback,
 * sets the service up if needed and buys, and Finish reports the outcome. The busy flag spans that
 * whole chain, since the stored product and callback belong to a single purchase.
 */
#include "shop/pay/PurchaseManager.h"

#include "shop/pay/PayTexts.h"
#include "shop/store/StoreConf.h"
#include "ui/popups/UIUtils.h"

namespace bellhop {

void PurchaseManager::Pay(int productId, Result result) {
    // A call turned away here leaves the stored purchase untouched, and its own result is not
    // called.
    if (busy_) {
        UIUtils::ShowPopAlert(Text::PurchaseUnderWay);
        return;
    }
    busy_ = true;
    productId_ = productId;
    result_ = std::move(result);
    UIUtils::ShowNetConect(Text::RequestingOrder);
    if (ready_) {
        OnSetUp(true);
    } else {
        SetUp();
    }
}

void PurchaseManager::SetUp() {
    std::map<std::string, std::string> products;
    for (const StoreConf& row : StoreConfMgr::Instance().GetAllModel()) {
        if (service_.KnowsProductType(row.productType)) {
            products[std::to_string(row.id)] = row.productType;
        }
    }
    service_.SetUp(products, {this, &PurchaseManager::OnSetUp});
}

void PurchaseManager::OnSetUp(bool ready) {
    ready_ = ready;
    if (ready) {
        service_.Buy(std::to_string(productId_), {this, &PurchaseManager::Finish});
    } else {
        Finish(false, "");
    }
}

void PurchaseManager::Finish(bool paid, const std::string& transactionId) {
    busy_ = false;
    UIUtils::HideNetConect();
    result_.CallOnce(paid, productId_, transactionId);
}

}  // namespace bellhop
