#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ParseText.h"

namespace bellhop {

/// A line of a table, as texts.
struct BaseTable {
    /// Where the row begins in its file, counted from 1.
    int line = 0;
    std::vector<std::string> values;
};

/// A list column with separators of its own, the outermost first: `Separated{groups, "|,"}`.
template <class T>
struct Separated {
    T& field;
    std::string_view separators;
};
template <class T>
Separated(T&, std::string_view) -> Separated<T>;

/// A column with its own conversion, `bool convert(std::string_view cell)`; false marks the cell as bad.
template <class Convert>
struct Converted {
    Convert convert;
};
template <class Convert>
Converted(Convert) -> Converted<Convert>;

/// A column that holds an id of the table "string"; the field gets the text.
struct Localized {
    std::string& field;
};

/// A column that the game does not read.
struct Unread {};

/// Hands the cells of one line to a row class, which lists its columns once, in order:
///
///     void SetProperty(TableRow& row) { row.Read(id, Localized{name}, prices, Separated{groups, "|,"}); }
///
/// A field may have any type that ParseText reads. An empty or missing cell leaves it as it is; so does a bad cell,
/// which is reported with file, row, column and value.
class TableRow {
public:
    TableRow(std::string_view tableName, const BaseTable& raw) : tableName_(tableName), raw_(raw) {}

    /// Reads the next columns.
    template <class... Fields>
    void Read(Fields&&... fields) {
        (ReadColumn(fields), ...);
    }

    /// Reports a fault of the row as a whole, such as two lists that differ in length.
    void Fail(std::string_view message) const;

    /// Reports the first filled cell beyond the columns that were read.
    void RejectSurplus() const;

private:
    template <class Field>
    void ReadColumn(Field& field) {
        const std::string_view cell = NextCell();
        if (!cell.empty() && !Store(cell, field)) {
            FailCell(column_, "does not fit its column");
        }
    }

    template <class T>
    static bool Store(std::string_view cell, T& field, std::string_view separators = {}) {
        T value{};
        if (!ParseText(cell, value, separators)) {
            return false;
        }
        field = std::move(value);
        return true;
    }
    template <class T>
    static bool Store(std::string_view cell, Separated<T>& column) {
        return Store(cell, column.field, column.separators);
    }
    template <class Convert>
    static bool Store(std::string_view cell, Converted<Convert>& column) {
        return column.convert(cell);
    }
    static bool Store(std::string_view cell, Localized& column);
    static bool Store(std::string_view, Unread&) { return true; }

    std::string_view NextCell();
    void FailCell(std::size_t column, std::string_view message) const;

    std::string_view tableName_;
    const BaseTable& raw_;
    std::size_t column_ = 0;
};

}  // namespace bellhop
