#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/tables/TableParser.h"

namespace bellhop {
namespace detail {

template <class Row>
decltype(auto) RowKey(const Row& row) {
    if constexpr (requires { row.Key(); }) {
        return row.Key();
    } else {
        return (row.id);
    }
}

void WarnMissingRow(std::string_view tableName, int key);
void WarnMissingRow(std::string_view tableName, std::string_view key);

}  // namespace detail

/// The base of the singleton `S` that owns the rows `T` of one table, which it reads at its first use. A row has
/// `SetProperty(TableRow&)`; its key, an int or a text, is its `Key()` or else its field `id`.
template <class T, class S>
class TableManager : public Singleton<S> {
public:
    using KeyType = std::conditional_t<std::is_convertible_v<decltype(detail::RowKey(std::declval<T>())), int>, int,
                                       std::string_view>;

    virtual std::string_view TableName() const = 0;

    /// The first row with that key; null, after a warning, when there is none.
    virtual const T* GetModel(KeyType key) const {
        const T* row = Find(key);
        if (!row) {
            detail::WarnMissingRow(TableName(), key);
        }
        return row;
    }

    /// The same where a miss is expected: no warning, and no mapping of the key by a subclass.
    const T* Find(KeyType key) const {
        for (const T& row : rows_) {
            if (detail::RowKey(row) == key) {
                return &row;
            }
        }
        return nullptr;
    }

    /// Every row, in file order. Rows stay where they are for as long as the manager lives.
    const std::vector<T>& GetAllModel() const { return rows_; }

protected:
    void Init() override { rows_ = TableParser::Parse<T>(TableName()); }

    std::vector<T> rows_;

private:
    friend S;

    TableManager() = default;
};

}  // namespace bellhop
