/*
 * Turns addresses into files and files into cached assets. IndexNames and AddLabel record what the
 * mounts hold at that moment, so they must follow the Mount calls they depend on. Both LoadNow and
 * Load end in Fetch, which tries the cache, resolves the address and runs the type's loader. A
 * loader may ask for further assets, so loads can nest, and loading_ is the stack of those under
 * way.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/ContentError.h"
#include "engine/prefab/Blueprint.h"
#include "engine/prefab/NodeBuilder.h"
#include "engine/scene/Scene.h"

namespace bellhop {

namespace fs = std::filesystem;

std::string AssetFile::ReadAll() const {
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw ContentError(fmt::format("{}: cannot be read", address));
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::shared_ptr<const TextAsset> TextAsset::Load(const AssetFile& file) {
    return std::make_shared<TextAsset>(TextAsset{file.path.stem().string(), file.ReadAll()});
}

void Assets::Mount(std::string prefix, fs::path folder) {
    // Going in at the front lets a file here hide one with the same address in an earlier mount.
    mounts_.insert(mounts_.begin(), {std::move(prefix), std::move(folder)});
}

void Assets::IndexNames(std::string_view folder, std::string_view extension) {
    for (const std::string& address : List(folder, extension)) {
        // With "a/icon.png" and "b/icon.png" the name "icon" first maps to one address and is then
        // cleared. The cleared entry stays, so a third "icon" cannot claim the name, and Resolve
        // finds nothing for it. Indexing the same file twice does no harm.
        const auto [entry, added] = addressByName_.emplace(fs::path(address).stem().string(), address);
        if (!added && entry->second != address) {
            // The name is ambiguous, so these files need their whole addresses.
            entry->second.clear();
        }
    }
}

void Assets::AddLabel(std::string label, std::string_view folder, std::string_view extension) {
    // The list is fixed here: files added later are not in it, and using the label again replaces
    // it.
    labels_[std::move(label)] = List(folder, extension);
}

std::vector<std::string> Assets::WithLabel(std::string_view label) const {
    const auto found = labels_.find(label);
    return found == labels_.end() ? std::vector<std::string>() : found->second;
}

std::optional<AssetFile> Assets::Resolve(std::string_view address) const {
    if (const auto named = addressByName_.find(address); named != addressByName_.end()) {
        address = named->second;
    }
    // Parts of an address can come from a save or a server; they must not lead out of the content.
    if (address.find("..") != address.npos || address.find("//") != address.npos) {
        return std::nullopt;
    }
    for (const MountPoint& mount : mounts_) {
        if (!address.starts_with(mount.prefix)) {
            continue;
        }
        // Appending an absolute path would replace the folder. With the prefix "ui", the address
        // "ui/a.png" leaves "/a.png", which relative_path turns into "a.png".
        fs::path path = mount.folder / fs::path(address.substr(mount.prefix.size())).relative_path();
        // With an error code, a path that cannot be examined counts as absent and the next mount
        // is tried.
        if (std::error_code error; fs::is_regular_file(path, error)) {
            return AssetFile{std::string(address), std::move(path)};
        }
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    // The set sorts the addresses and merges a file that several mounts offer under one address.
    std::set<std::string> addresses;
    for (const MountPoint& mount : mounts_) {
        if (!folder.starts_with(mount.prefix)) {
            continue;
        }
        std::error_code missing;
        const fs::path top = mount.folder / folder.substr(mount.prefix.size());
        // A folder that a mount lacks gives an empty range here instead of an exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, missing)) {
            if (entry.path().extension() == extension) {
                addresses.insert(mount.prefix + entry.path().lexically_relative(mount.folder).generic_string());
            }
        }
    }
    return {addresses.begin(), addresses.end()};
}

std::shared_ptr<const void> Assets::Fetch(std::string_view address, std::type_index type, Loader loader) {
    // The type is part of the key because one file can be loaded as different types. The address
    // is kept as it was asked for, so a bare name and the whole address have separate entries.
    std::pair key(std::string(address), type);
    if (const auto found = loaded_.find(key); found != loaded_.end()) {
        return found->second;
    }
    const std::optional<AssetFile> file = Resolve(address);
    if (!file) {
        Log::Error(fmt::format("there is no asset \"{}\"", address));
        return nullptr;
    }
    // The asset's own loader has asked for it again, directly or through others, and going on
    // would recurse without end. Resolved addresses are compared, so a bare name does not hide the
    // loop.
    if (std::ranges::find(loading_, file->address) != loading_.end()) {
        Log::Error(fmt::format("{}: refers to itself", file->address));
        return nullptr;
    }

    std::shared_ptr<const void> asset;
    loading_.push_back(file->address);
    ReportingContentErrors([&] { asset = loader(*file); });
    loading_.pop_back();
    // A failure is not cached, so the next request tries the file again.
    if (asset) {
        loaded_.emplace(std::move(key), asset);
    }
    return asset;
}

void Assets::Later(Action action) {
    Scene::Get().NextFrame(std::move(action));
}

void Assets::Instantiate(std::string address, Node* parent, Callback<Node*> done) {
    // The parent may be destroyed before the next frame, so it is held weakly. If it has gone,
    // `done` is still called, with null.
    const Weak<Node> target = parent ? parent : &Scene::Get().Root();
    Later({kUnowned, [this, address = std::move(address), target, done] {
               if (done) {
                   done(target ? InstantiateNow(address, *target) : nullptr);
               }
           }});
}

Node* Assets::InstantiateNow(std::string_view address, Node& parent) {
    Node* instance = nullptr;
    if (const auto blueprint = LoadNow<Blueprint>(address)) {
        ReportingContentErrors([&] { instance = &NodeBuilder(blueprint).Finish(parent); });
    }
    return instance;
}

}  // namespace bellhop
