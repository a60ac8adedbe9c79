/*
 * Builds an atlas from its JSON description. Pages are created before sprites, because a sprite
 * names its page by index and keeps a pointer to it. Standard exceptions on the way, from bad JSON
 * to a missing field, come out as a ContentError that starts with the file's path.
 */
#include "engine/gfx/Atlas.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data/ContentError.h"

namespace bellhop {
namespace {

constexpr int kLargestPage = 8192;

std::unique_ptr<AtlasPage> ReadPage(const nlohmann::json& page, const std::filesystem::path& folder) {
    const auto [width, height] = page.at("size").get<std::array<int, 2>>();
    // Both sides must lie between 1 and 8192, checked before the page is made.
    if (std::min(width, height) <= 0 || std::max(width, height) > kLargestPage) {
        throw ContentError("a page has an impossible size");
    }
    return std::make_unique<AtlasPage>(folder / page.at("file").get<std::string>(), width, height);
}

Sprite ReadSprite(const std::string& address, const nlohmann::json& fields, Texture& page) {
    const auto rect = fields.at("rect").get<std::array<int, 4>>();
    const auto size = fields.at("size").get<std::array<float, 2>>();
    // Pivot and border may be left out; the fields fetched with at() throw when they are missing.
    const auto pivot = fields.value("pivot", std::array{0.5F, 0.5F});
    const auto border = fields.value("border", std::array<float, 4>{});

    Sprite sprite;
    sprite.address = address;
    // The address "ui/ok.png" gives the name "ok".
    sprite.name = std::filesystem::path(address).stem().string();
    sprite.size = {size[0], size[1]};
    sprite.pivot = {pivot[0], pivot[1]};
    sprite.border = {border[0], border[1], border[2], border[3]};
    // The page is owned by a unique_ptr in the atlas, so this pointer outlasts any growth of the
    // page list, but not the atlas.
    sprite.page = &page;
    sprite.texels = {rect[0], rect[1], rect[2], rect[3]};
    if (sprite.texels.Empty() || sprite.Bounds().Empty()) {
        throw ContentError(fmt::format("sprite \"{}\" has no area", address));
    }
    return sprite;
}

}  // namespace

Atlas::Atlas(const std::filesystem::path& file) {
    try {
        const nlohmann::json root = nlohmann::json::parse(std::ifstream(file));
        for (const nlohmann::json& page : root.at("pages")) {
            pages_.push_back(ReadPage(page, file.parent_path()));
        }
        for (const auto& [address, fields] : root.at("sprites").items()) {
            // The checked at() turns a page index beyond the list into an exception.
            sprites_.emplace(address, ReadSprite(address, fields, *pages_.at(fields.at("page").get<std::size_t>())));
        }
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

const Sprite* Atlas::Find(std::string_view addressOrName) const {
    if (const auto found = sprites_.find(addressOrName); found != sprites_.end()) {
        return &found->second;
    }
    // Names need not be unique. The map is sorted by address, so of "a/ok.png" and "b/ok.png" the
    // name "ok" finds the first.
    for (const auto& [address, sprite] : sprites_) {
        if (sprite.name == addressOrName) {
            return &sprite;
        }
    }
    return nullptr;
}

}  // namespace bellhop
