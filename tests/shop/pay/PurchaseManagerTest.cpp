/*
 * Runs the purchase manager against a service that answers only when the test says so. Setting up
 * and buying are separate steps, each with a kept callback, so a test can act between a request
 * and its answer.
 */
#include <fmt/format.h>

#include "shop/pay/PurchaseManager.h"
#include "tests/support/PlatformTest.h"

namespace bellhop {
namespace {

struct FakePurchaseService : PurchaseService {
    bool KnowsProductType(std::string_view type) const override { return type == "Test"; }

    void SetUp(const std::map<std::string, std::string>& offered, Callback<bool> done) override {
        products = offered;
        setUpDone = std::move(done);
    }

    // Only keeps the callback; it can be called once the manager has got as far as buying.
    void Buy(const std::string&, Callback<bool, const std::string&> done) override { buyDone = std::move(done); }

    std::map<std::string, std::string> products;
    Callback<bool> setUpDone;
    Callback<bool, const std::string&> buyDone;
};

using PurchaseManagerTest = PlatformTest;

TEST_F(PurchaseManagerTest, SellsOneThingAtATimeAndRecoversFromAFailedSetUp) {
    LaunchBare();
    FakePurchaseService service;
    PurchaseManager manager(service);
    std::vector<std::string> results;
    const PurchaseManager::Result note{kUnowned, [&](bool paid, int product, const std::string& transaction) {
                                           results.push_back(fmt::format("{} {} {}", paid, product, transaction));
                                       }};
    manager.Pay(kPlainProduct, note);
    // Comes while the first payment waits for its set-up, so it is turned away without a result.
    manager.Pay(kDoubledProduct, note);
    service.setUpDone(false);
    // The failed set-up ended the first payment with an empty transaction; this one has to set up
    // afresh.
    manager.Pay(kPlainProduct, note);
    service.setUpDone(true);
    service.buyDone(true, "t1");
    EXPECT_EQ(results, (std::vector<std::string>{"false 9002 ", "true 9002 t1"}));
    EXPECT_EQ(service.products, (std::map<std::string, std::string>{{"9002", "Test"}}));
}

}  // namespace
}  // namespace bellhop
