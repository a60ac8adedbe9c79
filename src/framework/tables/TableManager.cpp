/*
 * Logs a warning for a key that has no row; the int form converts its key and forwards it.
 */
#include "framework/tables/TableManager.h"

#include "framework/core/ZLogger.h"

namespace bellhop::detail {

void WarnMissingRow(std::string_view tableName, int key) {
    WarnMissingRow(tableName, std::to_string(key));
}

void WarnMissingRow(std::string_view tableName, std::string_view key) {
    ZLogger::LogWarning("没有找到{}的{}", tableName, key);
}

}  // namespace bellhop::detail
