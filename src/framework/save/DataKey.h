#pragma once

#include <string_view>

namespace bellhop {

enum class SaveType { Int, String };

/// Describes one key of the save.
struct DataKey {
    std::string_view key;
    SaveType localSaveType;
    /// The key belongs to the cloud record, so writing it stamps the change time.
    bool saveServer;
};

}  // namespace bellhop
