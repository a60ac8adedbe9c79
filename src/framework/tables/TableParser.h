#pragma once

#include <string_view>
#include <vector>

#include "framework/tables/TableRow.h"

/// Reads the game's CSV dialect, which docs/tables.md describes.
namespace bellhop::TableParser {

/// Splits a table's text into rows of cells. The name is for messages only.
std::vector<BaseTable> ReadRows(std::string_view tableName, std::string_view text);

/// Takes the table's text from ConfigsMgr and splits it. A missing table logs an error and has no rows.
std::vector<BaseTable> ParseNew(std::string_view tableName);

/// The same, with each row filled by its `SetProperty(TableRow&)`.
template <class T>
std::vector<T> Parse(std::string_view tableName) {
    const std::vector<BaseTable> lines = ParseNew(tableName);
    std::vector<T> rows(lines.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TableRow row(tableName, lines[i]);
        rows[i].SetProperty(row);
        row.RejectSurplus();
    }
    return rows;
}

}  // namespace bellhop::TableParser
