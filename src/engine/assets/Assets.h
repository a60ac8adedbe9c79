#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"

namespace bellhop {

class Node;

/// The file behind an address.
struct AssetFile {
    std::string address;
    std::filesystem::path path;

    /// Throws ContentError.
    std::string ReadAll() const;
};

/// A text file, named as the file is without its extension.
struct TextAsset {
    static std::shared_ptr<const TextAsset> Load(const AssetFile& file);

    std::string name;
    std::string text;
};

/// Finds content by address and keeps what it has loaded.
///
/// An asset type T has `static std::shared_ptr<const T> Load(const AssetFile&)`, which throws ContentError. A load that
/// fails is logged as an error and answers null.
class Assets : public Service<Assets> {
public:
    /// Addresses that begin with `prefix` name files below `folder`. Later mounts are searched first.
    void Mount(std::string prefix, std::filesystem::path folder);

    /// Lets each file with that extension below the address `folder` be addressed by its bare name as well.
    void IndexNames(std::string_view folder, std::string_view extension);

    /// Gives the label to each file with that extension below the address `folder`.
    void AddLabel(std::string label, std::string_view folder, std::string_view extension);

    std::optional<AssetFile> Resolve(std::string_view address) const;
    bool Exists(std::string_view address) const { return Resolve(address).has_value(); }

    /// The sorted addresses of the files with that extension below the address `folder`, which ends in "/".
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    std::vector<std::string> WithLabel(std::string_view label) const;

    /// Loads inside the call. This is for assets that other assets refer to; the game itself uses Load.
    template <class T>
    std::shared_ptr<const T> LoadNow(std::string_view address) {
        const Loader loader = [](const AssetFile& file) -> std::shared_ptr<const void> { return T::Load(file); };
        return std::static_pointer_cast<const T>(Fetch(address, typeid(T), loader));
    }

    /// Answers in a later frame.
    template <class T>
    void Load(std::string address, Callback<std::shared_ptr<const T>> done) {
        Later({kUnowned, [this, address = std::move(address), done] { done(LoadNow<T>(address)); }});
    }

    /// Builds the prefab under `parent` (the scene's root when null) in a later frame and hands over its root, or null.
    /// Nothing is built when the parent or the callback's owner has gone by then.
    void Instantiate(std::string address, Node* parent, Callback<Node*> done);

    /// Builds the prefab inside the call; null when that fails.
    Node* InstantiateNow(std::string_view address, Node& parent);

private:
    using Loader = std::shared_ptr<const void> (*)(const AssetFile&);

    struct MountPoint {
        std::string prefix;
        std::filesystem::path folder;
    };

    std::shared_ptr<const void> Fetch(std::string_view address, std::type_index type, Loader loader);
    static void Later(Action action);

    std::vector<MountPoint> mounts_;
    std::map<std::string, std::string, std::less<>> addressByName_;
    std::map<std::string, std::vector<std::string>, std::less<>> labels_;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> loaded_;
    std::vector<std::string> loading_;
};

}  // namespace bellhop
