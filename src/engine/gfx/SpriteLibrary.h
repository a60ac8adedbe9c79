#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/gfx/Atlas.h"

namespace bellhop {

/// Every baked sprite, by address. What it hands out stays valid for as long as it lives.
class SpriteLibrary : public Service<SpriteLibrary> {
public:
    /// Reads the index in the baker's output folder. A missing or damaged index is logged and leaves it empty.
    explicit SpriteLibrary(std::filesystem::path bakedFolder);

    /// Null when there is no such sprite.
    const Sprite* Find(std::string_view address);

    /// The address of the atlas that holds a sprite; empty when none does.
    std::string_view AtlasOf(std::string_view address) const;

    /// The atlas with an address such as "Atlases/Common.atlas"; null when it is unknown or damaged.
    const Atlas* FindAtlas(std::string_view atlasAddress);

    /// The addresses of all sprites, sorted.
    std::vector<std::string> Addresses() const;

    /// Sets `sprite` from an attribute that holds an address, or nothing for no sprite. Throws ContentError.
    static bool Read(const Element& element, std::string_view attribute, const Sprite*& sprite);

    /// Starts decoding an atlas that is about to be drawn, in the background.
    void Preload(std::string_view atlasAddress);

    /// For the atlas that every screen uses: decodes it in the background and keeps it, so that neither its sprites nor
    /// their grey and outlined variants are ever waited for.
    void KeepDecoded(std::string_view atlasAddress);

    /// Keeps no more detail in memory than a display with that many pixels to a screen point can show.
    void FitDisplay(float pixelsPerPoint);

    /// Called once a drawn frame: frees decoded pages that the display has no more use for.
    void DropIdlePixels();

private:
    struct Entry {
        bool tried = false;
        std::unique_ptr<Atlas> atlas;
    };

    void ReadIndex(const std::filesystem::path& file);

    void ForEachPage(const std::function<void(AtlasPage&)>& action) const;

    std::filesystem::path folder_;
    float detail_ = 1;
    std::map<std::string, Entry, std::less<>> atlases_;
    std::map<std::string, std::string_view, std::less<>> atlasOfSprite_;
};

}  // namespace bellhop
