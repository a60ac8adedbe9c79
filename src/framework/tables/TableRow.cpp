/*
 * Hands out the cells of one line from left to right and reports those that do not fit. column_ is
 * the shared cursor, so RejectSurplus belongs after the last Read.
 */
#include "framework/tables/TableRow.h"

#include "framework/core/ZLogger.h"
#include "framework/text/StringConfMgr.h"

namespace bellhop {

bool TableRow::Store(std::string_view cell, Localized& column) {
    const std::optional<int> id = ParseNumber<int>(cell);
    const StringConf* text = id ? StringConfMgr::Instance().GetModel(*id) : nullptr;
    if (text) {
        column.field = text->chinese;
    }
    // Id 0 is accepted even without a row and then leaves the field alone; another unknown id or a
    // non-number fails.
    return text != nullptr || id == 0;
}

std::string_view TableRow::NextCell() {
    // Advances even past the end, so afterwards column_ is the cell's number counted from 1, as
    // FailCell expects.
    const std::size_t index = column_++;
    return index < raw_.values.size() ? raw_.values[index] : std::string_view();
}

void TableRow::Fail(std::string_view message) const {
    ZLogger::LogError("{}.csv, row {}: {}", tableName_, raw_.line, message);
}

void TableRow::RejectSurplus() const {
    for (std::size_t index = column_; index < raw_.values.size(); ++index) {
        if (!raw_.values[index].empty()) {
            FailCell(index + 1, "lies beyond the last column");
            return;
        }
    }
}

void TableRow::FailCell(std::size_t column, std::string_view message) const {
    ZLogger::LogError("{}.csv, row {}, column {}: \"{}\" {}", tableName_, raw_.line, column, raw_.values[column - 1],
                      message);
}

}  // namespace bellhop
