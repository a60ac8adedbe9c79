/*
 * Finds the atlas of a sprite's address and answers from it, at once if the atlas is already noted
 * in the cache, else through Load in the next frame.
 */
#include "framework/resources/AtlasMgr.h"

#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "framework/core/ZLogger.h"

namespace bellhop {

void AtlasMgr::LoadSprite(std::string name, Callback<const Sprite*> callBack) {
    if (name.empty()) {
        callBack(nullptr);
        return;
    }
    if (const auto cached = cacheAtlas_.find(SpriteLibrary::Get().AtlasOf(name)); cached != cacheAtlas_.end()) {
        callBack(cached->second->Find(name));
        return;
    }
    // Several requests for one atlas can be waiting together; each runs Load, and the later
    // `emplace` leaves the existing entry alone.
    Scene::Get().NextFrame({this, [this, name = std::move(name), callBack] { callBack(Load(name)); }});
}

const Sprite* AtlasMgr::Load(const std::string& name) {
    SpriteLibrary& library = SpriteLibrary::Get();
    const std::string_view atlasAddress = library.AtlasOf(name);
    const Atlas* atlas = library.FindAtlas(atlasAddress);
    if (!atlas) {
        ZLogger::LogError("there is no sprite \"{}\"", name);
        return nullptr;
    }
    cacheAtlas_.emplace(atlasAddress, atlas);
    return atlas->Find(name);
}

void AtlasMgr::UnLoadAtlas(std::string_view name) {
    if (name.empty()) {
        // The map holds plain pointers, so clearing it frees no atlas; it only sends the next
        // request through Load again.
        cacheAtlas_.clear();
    }
}

}  // namespace bellhop
