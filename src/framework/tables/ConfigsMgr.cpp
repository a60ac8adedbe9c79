/*
 * Stores table texts by name between loading and parsing. InitConfigs, AddTextAsset and AddFolder
 * fill one map, and GetTextAsset empties it again entry by entry.
 */
#include "framework/tables/ConfigsMgr.h"

#include <fstream>
#include <iterator>

#include "framework/resources/ResMgr.h"

namespace bellhop {

void ConfigsMgr::InitConfigs(Action action) {
    // try_emplace leaves an existing entry alone, so a text given to AddTextAsset beforehand wins
    // over the loaded asset.
    const auto keep = [this](const TextAsset& table) { configsCache_.try_emplace(table.name, table.text); };
    ResMgr::Instance().LoadAssetWithLabel<TextAsset>("config", {this, keep}, {this, [this, action = std::move(action)] {
                                                                                  // Set before action runs, so whatever action calls
                                                                                  // already sees Loaded() as true.
                                                                                  loaded_ = true;
                                                                                  action();
                                                                              }});
}

void ConfigsMgr::AddTextAsset(std::string name, std::string text) {
    configsCache_.insert_or_assign(std::move(name), std::move(text));
}

void ConfigsMgr::AddFolder(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.extension() == ".csv") {
            std::ifstream stream(file, std::ios::binary);
            // Only the stem counts: a/global.csv is stored as "global", and an equal stem visited
            // later replaces it.
            AddTextAsset(file.stem().string(), std::string(std::istreambuf_iterator<char>(stream), {}));
        }
    }
}

std::optional<std::string> ConfigsMgr::GetTextAsset(std::string_view name) {
    const auto found = configsCache_.find(name);
    if (found == configsCache_.end()) {
        return std::nullopt;
    }
    // extract unlinks the entry, so asking again for that name gives nullopt until the text is
    // supplied anew.
    return std::move(configsCache_.extract(found).mapped());
}

}  // namespace bellhop
