/*
 * Finds sprites by address through an index that maps each one to its atlas, and loads an atlas
 * when it is first asked for. The constructor reads only the index; Find, Preload and KeepDecoded
 * all go through FindAtlas, which does the loading. The current detail is shared state: FitDisplay
 * changes it on loaded pages, and FindAtlas gives it to new ones.
 */
#include "engine/gfx/SpriteLibrary.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/ContentError.h"
#include "engine/data/Element.h"

namespace bellhop {

// An unreadable index is logged rather than thrown, so the library still exists and Find returns
// null for what was not indexed.
SpriteLibrary::SpriteLibrary(std::filesystem::path bakedFolder) : folder_(std::move(bakedFolder)) {
    const std::filesystem::path index = folder_ / "AtlasDatas.json";
    try {
        ReadIndex(index);
    } catch (const nlohmann::json::exception& error) {
        Log::Error(
            fmt::format("{}: the index of the baked art is missing or damaged: {}", index.string(), error.what()));
    }
}

void SpriteLibrary::ReadIndex(const std::filesystem::path& file) {
    const nlohmann::json root = nlohmann::json::parse(std::ifstream(file));
    for (const nlohmann::json& atlas : root.at("datas")) {
        // An atlas name that occurs twice yields the key already stored, so both lists of sprites
        // lead to one entry.
        const std::string& atlasAddress = atlases_.try_emplace(atlas.at("name").get<std::string>()).first->first;
        for (const nlohmann::json& address : atlas.at("sp")) {
            atlasOfSprite_.emplace(address.get<std::string>(), atlasAddress);
        }
    }
}

const Sprite* SpriteLibrary::Find(std::string_view address) {
    const auto found = atlasOfSprite_.find(address);
    const Atlas* atlas = found == atlasOfSprite_.end() ? nullptr : FindAtlas(found->second);
    return atlas ? atlas->Find(address) : nullptr;
}

// Answers from the index alone, without loading the atlas; an unlisted address gives an empty
// view.
std::string_view SpriteLibrary::AtlasOf(std::string_view address) const {
    const auto found = atlasOfSprite_.find(address);
    return found == atlasOfSprite_.end() ? std::string_view() : found->second;
}

const Atlas* SpriteLibrary::FindAtlas(std::string_view atlasAddress) {
    const auto found = atlases_.find(atlasAddress);
    if (found == atlases_.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    // Marked before loading, so an atlas that fails with a ContentError is logged once and later
    // calls return null without trying again.
    if (!std::exchange(entry.tried, true)) {
        try {
            entry.atlas = std::make_unique<Atlas>(folder_ / atlasAddress);
            for (const auto& page : entry.atlas->Pages()) {
                page->SetDetail(detail_);
            }
        } catch (const ContentError& error) {
            Log::Error(error.what());
        }
    }
    return entry.atlas.get();
}

std::vector<std::string> SpriteLibrary::Addresses() const {
    std::vector<std::string> addresses;
    for (const auto& [address, atlas] : atlasOfSprite_) {
        addresses.push_back(address);
    }
    return addresses;
}

// A missing attribute returns false and leaves `sprite` alone. An empty address is a valid way to
// ask for no sprite: it sets null and returns true.
bool SpriteLibrary::Read(const Element& element, std::string_view attribute, const Sprite*& sprite) {
    std::string address;
    if (!element.Read(attribute, address)) {
        return false;
    }
    sprite = address.empty() ? nullptr : Get().Find(address);
    if (!sprite && !address.empty()) {
        element.Fail(fmt::format("there is no sprite \"{}\"", address));
    }
    return true;
}

void SpriteLibrary::Preload(std::string_view atlasAddress) {
    if (const Atlas* atlas = FindAtlas(atlasAddress)) {
        for (const auto& page : atlas->Pages()) {
            page->Preload();
        }
    }
}

void SpriteLibrary::KeepDecoded(std::string_view atlasAddress) {
    if (const Atlas* atlas = FindAtlas(atlasAddress)) {
        for (const auto& page : atlas->Pages()) {
            page->KeepDecoded();
        }
    }
}

// A scale of 0.5 selects detail 0.75, and 0.8 selects 1. Pages are touched only when the detail
// changes, so repeated calls with a steady scale do no work on them.
void SpriteLibrary::FitDisplay(float pixelsPerPoint) {
    constexpr float kSmallWindowDetail = 0.75F;
    const float detail = pixelsPerPoint <= kSmallWindowDetail ? kSmallWindowDetail : 1;
    if (detail != std::exchange(detail_, detail)) {
        ForEachPage([detail](AtlasPage& page) { page.SetDetail(detail); });
    }
}

void SpriteLibrary::DropIdlePixels() {
    ForEachPage(&AtlasPage::DropIdlePixels);
}

void SpriteLibrary::ForEachPage(const std::function<void(AtlasPage&)>& action) const {
    for (const auto& [address, entry] : atlases_) {
        // Entries not loaded, or whose loading failed, have a null atlas and are passed over; this
        // never triggers a load.
        for (std::size_t i = 0; entry.atlas && i < entry.atlas->Pages().size(); ++i) {
            action(*entry.atlas->Pages()[i]);
        }
    }
}

}  // namespace bellhop
