#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace bellhop {

/// An app store's own in-app purchase service.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual bool KnowsProductType(std::string_view type) const = 0;

    /// Registers the products, each id with its type; `done` gets whether the service is ready.
    virtual void SetUp(const std::map<std::string, std::string>& products, Callback<bool> done) = 0;

    /// `done` gets whether it was paid, and the transaction's id.
    virtual void Buy(const std::string& productId, Callback<bool, const std::string&> done) = 0;
};

/// Sells the "store" rows through a PurchaseService instead of the host. No build uses one at present.
class PurchaseManager : public Tracked {
public:
    /// Takes whether it was paid, the product's id and the transaction's id.
    using Result = Callback<bool, int, const std::string&>;

    explicit PurchaseManager(PurchaseService& service) : service_(service) {}

    /// One purchase at a time. The service is set up by the first, and again after a set-up that failed.
    void Pay(int productId, Result result);

private:
    void SetUp();
    void OnSetUp(bool ready);
    void Finish(bool paid, const std::string& transactionId);

    PurchaseService& service_;
    bool ready_ = false;
    bool busy_ = false;
    int productId_ = 0;
    Result result_;
};

}  // namespace bellhop
