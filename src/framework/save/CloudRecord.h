#pragma once

#include <string>
#include <string_view>

namespace bellhop {

class CloudSource;

/// The text in which the synced state travels: "DataSaveTimeKey;<stamp>|<key>;<value>|...". Nothing is escaped.
namespace CloudRecord {

/// A record that holds only its change stamp.
std::string Begin(std::string_view stamp);

void AddUpLoadData(std::string& record, std::string_view key, std::string_view value);

/// The record of the save as it stands, in the order of the catalogue.
std::string Build(const CloudSource& source, bool includeLocal);

/// Writes the record's values into the save, unless it is older than the save. It removes nothing and never stamps.
/// Answers false for a record that cannot be read as a whole, as it bears no change stamp that can be read: none that
/// the game wrote, so what the server holds is unknown.
bool Merge(std::string_view record);

}  // namespace CloudRecord
}  // namespace bellhop
