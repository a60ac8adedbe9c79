#include "framework/tables/TableParser.h"

#include <algorithm>
#include <optional>

#include "framework/core/ZLogger.h"
#include "framework/tables/ConfigsMgr.h"

namespace bellhop::TableParser {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

/// Takes a cell off the text, up to the comma or line end that follows it.
std::string TakeCell(std::string_view& text) {
    std::string cell;
    if (Consume(text, "\"")) {
        // Only a quote before a comma or a CR closes the cell; there is no escape.
        while (!text.empty() && !text.starts_with("\",") && !text.starts_with("\"\r")) {
            cell += text.front();
            text.remove_prefix(1);
        }
        Consume(text, "\"");
    }
    while (!text.empty() && !text.starts_with(',') && !text.starts_with(kLineEnd)) {
        cell += text.front();
        text.remove_prefix(1);
    }
    return cell;
}

/// Takes a row off the text; nothing when the text ends before the row does.
std::optional<std::vector<std::string>> TakeRow(std::string_view& text) {
    std::vector<std::string> cells;
    do {
        cells.push_back(TakeCell(text));
    } while (Consume(text, ","));
    if (!Consume(text, kLineEnd)) {
        return std::nullopt;
    }
    return cells;
}

}  // namespace

std::vector<BaseTable> ReadRows(std::string_view tableName, std::string_view text) {
    Consume(text, kByteOrderMark);
    std::vector<BaseTable> rows;
    int line = 1;
    while (!text.empty()) {
        if (!rows.empty() && text.starts_with(kLineEnd)) {
            if (!Trim(text).empty()) {
                ZLogger::LogError("{}.csv, row {}: an empty line ends the table; the rest is ignored", tableName, line);
            }
            break;
        }
        const std::string_view rest = text;
        std::optional<std::vector<std::string>> cells = TakeRow(text);
        if (!cells) {
            ZLogger::LogError("{}.csv, row {}: the row does not end in CR LF and is dropped", tableName, line);
            break;
        }
        rows.push_back({line, std::move(*cells)});
        line += static_cast<int>(std::ranges::count(rest.substr(0, rest.size() - text.size()), '\n'));
    }
    return rows;
}

std::vector<BaseTable> ParseNew(std::string_view tableName) {
    const std::optional<std::string> text = ConfigsMgr::Instance().GetTextAsset(tableName);
    if (!text) {
        ZLogger::LogError("{0} not found.", tableName);
        return {};
    }
    return ReadRows(tableName, *text);
}

}  // namespace bellhop::TableParser
