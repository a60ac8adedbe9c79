#include "standin/host/HostStore.h"

#include "engine/crypto/Crypto.h"
#include "engine/crypto/Hex.h"

namespace bellhop {
namespace {

/// Short enough to be typed on another device.
constexpr std::size_t kAccountIdLength = 10;

}  // namespace

HostStore::HostStore(const std::filesystem::path& file, const std::string& deviceId) : database_(file) {
    database_.Run(
        "CREATE TABLE IF NOT EXISTS account (slot INTEGER PRIMARY KEY, id TEXT, bound INTEGER, verified INTEGER)");
    database_.Run("CREATE TABLE IF NOT EXISTS orders (id TEXT, product_id TEXT)");
    database_.Run("CREATE TABLE IF NOT EXISTS repeats (id TEXT, product_id TEXT)");
    const auto rows = database_.Run("SELECT id, bound, verified FROM account");
    if (rows.empty()) {
        account_.id = ToHex(Crypto::Sha1(deviceId)).substr(0, kAccountIdLength);
    } else {
        account_ = {rows.front().Text(0), rows.front().Int(1) != 0, rows.front().Int(2) != 0};
    }
}

void HostStore::Save(Account account) {
    database_.Run("INSERT OR REPLACE INTO account VALUES (1, ?, ?, ?)",
                  {account.id, std::int64_t{account.bound}, std::int64_t{account.verified}});
    account_ = std::move(account);
}

void HostStore::AddOrder(const Order& order) {
    database_.Run("INSERT INTO orders VALUES (?, ?)", {order.id, order.productId});
}

void HostStore::FinishOrder(const std::string& orderId) {
    database_.Run("DELETE FROM orders WHERE id = ?", {orderId});
}

std::vector<HostStore::Order> HostStore::UnfinishedOrders() {
    return Orders("SELECT id, product_id FROM orders ORDER BY rowid");
}

void HostStore::AddRepeat(const Order& order) {
    database_.Run("INSERT INTO repeats VALUES (?, ?)", {order.id, order.productId});
}

std::vector<HostStore::Order> HostStore::TakeRepeats() {
    std::vector<Order> orders = Orders("SELECT id, product_id FROM repeats ORDER BY rowid");
    database_.Run("DELETE FROM repeats");
    return orders;
}

std::vector<HostStore::Order> HostStore::Orders(Database::Sql query) {
    std::vector<Order> orders;
    for (const Database::Row& row : database_.Run(query)) {
        orders.push_back({row.Text(0), row.Text(1)});
    }
    return orders;
}

}  // namespace bellhop
