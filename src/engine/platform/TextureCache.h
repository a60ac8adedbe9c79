#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/core/Tracked.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bellhop {

class Bitmap;
class Texture;

/// The renderer's copies of the textures that were drawn lately.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer);

    /// Uploads the texture, or what has changed of it, when needed. Null when the renderer refuses it and, unless
    /// told to wait, while getting it ready would hold up the frame.
    SDL_Texture* Prepare(Texture& texture, bool wait);

    /// Frees the copies of textures that are gone, and beyond a budget those that have been unused for longest.
    void EndFrame();

private:
    struct Copy {
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> native{nullptr, nullptr};
        LifeToken source;
        int edition = 0;
        std::int64_t texels = 0;
        std::int64_t lastFrame = 0;
    };

    Copy Upload(Texture& texture);
    SDL_Texture* Create(int width, int height);
    SDL_Texture* CreateWithMipmaps(const Bitmap& pixels, std::span<const Bitmap> reductions);

    SDL_Renderer& renderer_;
    bool openGl_ = false;
    std::unordered_map<const Texture*, Copy> copies_;
    std::int64_t frame_ = 0;
    std::int64_t lastPageUpload_ = -1;
};

}  // namespace bellhop
