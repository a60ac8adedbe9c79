#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Database.h"

namespace bellhop {

/// What the stand-in host remembers of a device. It is kept apart from the game's save, as a phone would keep it.
class HostStore {
public:
    struct Account {
        std::string id;
        bool bound = false;
        bool verified = false;
    };

    /// An order that has been paid and that the game has not reported as delivered.
    struct Order {
        std::string id;
        std::string productId;
    };

    /// A new store begins with an unbound account whose id follows from `deviceId`. Throws StorageError.
    HostStore(const std::filesystem::path& file, const std::string& deviceId);

    /// Where a store that could not be read is kept; empty when it was sound. The store then began anew.
    const std::filesystem::path& KeptDamagedAs() const { return database_.KeptDamagedAs(); }

    const Account& CurrentAccount() const { return account_; }
    void Save(Account account);

    void AddOrder(const Order& order);
    void FinishOrder(const std::string& orderId);

    /// The oldest first.
    std::vector<Order> UnfinishedOrders();

    /// An order whose answer is to come again after the next login, as a host that repeats itself sends it.
    void AddRepeat(const Order& order);
    /// Those orders, the oldest first; they are forgotten.
    std::vector<Order> TakeRepeats();

private:
    /// The orders that the query selects, as id and product id.
    std::vector<Order> Orders(Database::Sql query);

    Database database_;
    Account account_;
};

}  // namespace bellhop
