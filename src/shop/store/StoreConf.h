#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A row of the table "store": one thing that is sold for money. Its id is the product id of the payment.
struct StoreConf {
    void SetProperty(TableRow& row);

    /// Listed on a line of its own, with several items.
    bool IsCollection() const { return type == 1; }
    bool IsFree() const { return price == 0; }
    /// Whether buying it now gives twice the goods.
    bool DoublesNow() const;
    /// The counts that buying it now gives, one for each of `itemId`.
    std::vector<int> CountsNow() const;
    int HeadlineCount() const { return num.empty() ? 0 : num[0]; }
    std::string PriceText() const;
    /// How many tenths of the original price it costs, rounded up.
    int PriceInTenths() const;

    int id = 0;
    int type = 0;
    /// The goods, the headline item first, and their counts. The two are always equally long.
    std::vector<int> itemId;
    std::vector<int> num;
    /// In whole CNY; 0 marks the free daily gift.
    int price = 0;
    int originalPrice = 0;
    /// 1 doubles the goods of the first purchase.
    int firstDouble = 0;
    std::string icon;
    /// The string id of a collection's label; 0 for none.
    int mostPopular = 0;
    std::string des;
    int firstOpen = 0;
    /// 1 lists the row in the store window.
    int storeGoods = 0;
    /// The main level from which a collection is listed.
    int unlocklevel = 0;
    /// The kind of product at an in-app purchase service.
    std::string productType;
};

/// A line of the store window: a collection, or one or two single goods.
struct StoreLine {
    const StoreConf* first = nullptr;
    const StoreConf* second = nullptr;
};

/// The catalogue of everything that is sold for money, and the two lists in which the store shows it.
class StoreConfMgr : public TableManager<StoreConf, StoreConfMgr> {
public:
    std::string_view TableName() const override { return "store"; }

    /// Builds both lists anew from the player's progress.
    void UpdateShowConifgs();
    /// Whether the store opens on the short list, which it does once its last collection is unlocked.
    bool CanFirstOpen() const { return canFirstOpen_; }
    const std::vector<StoreLine>& ShownLines() const { return firstOpen ? firstOpenConfigs_ : allConfigs_; }

    /// The store shows the short list.
    bool firstOpen = false;

private:
    void ListCollection(const StoreConf& collection);

    std::vector<StoreLine> allConfigs_;
    std::vector<StoreLine> firstOpenConfigs_;
    bool canFirstOpen_ = false;
};

}  // namespace bellhop
