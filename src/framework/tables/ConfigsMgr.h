#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"

namespace bellhop {

/// Keeps the text of each table from start-up until its reader takes it.
class ConfigsMgr : public Singleton<ConfigsMgr> {
public:
    /// Loads every asset with the label "config", then runs `action`. A table that was supplied directly stays.
    void InitConfigs(Action action);

    /// Supplies a table, in place of any other of that name.
    void AddTextAsset(std::string name, std::string text);

    /// Supplies every CSV file in and below a folder at once, for tests and tools.
    void AddFolder(const std::filesystem::path& folder);

    /// Hands a table's text out, once.
    std::optional<std::string> GetTextAsset(std::string_view name);

    /// Whether InitConfigs has loaded the tables, so that a table read now is read whole.
    bool Loaded() const { return loaded_; }

private:
    std::map<std::string, std::string, std::less<>> configsCache_;
    bool loaded_ = false;
};

}  // namespace bellhop
