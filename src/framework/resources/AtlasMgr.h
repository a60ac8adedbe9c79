#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"

namespace bellhop {

class Atlas;
class Sprite;

/// Hands out sprites by address, loading each atlas at its first use.
class AtlasMgr : public Singleton<AtlasMgr> {
public:
    /// Answers inside the call when the sprite's atlas is loaded, or with null when the address is empty; otherwise
    /// in a later frame, with null after an error in the log when there is no such sprite.
    void LoadSprite(std::string name, Callback<const Sprite*> callBack);

    /// With the empty name, forgets which atlases are loaded.
    void UnLoadAtlas(std::string_view name = {});

private:
    const Sprite* Load(const std::string& name);

    std::map<std::string, const Atlas*, std::less<>> cacheAtlas_;
};

}  // namespace bellhop
