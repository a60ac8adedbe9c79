#include "engine/platform/TextureCache.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>
#include <malloc.h>

#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"

namespace bellhop {
namespace {

/// In texels at full detail: four pages of 2048 square, two of the tallest.
constexpr std::int64_t kTextureBudget = 16 << 20;
/// What was drawn within this many frames stays whatever the budget, so that a blinking sprite is not loaded anew.
constexpr std::int64_t kFramesAlwaysKept = 180;

/// In texels. Only one texture above this is uploaded in a frame.
constexpr int kLargeTexture = 1 << 20;

/// Keeps the sharper copy until it is drawn at nearly half its size, which is as far as bilinear filtering is clean.
constexpr float kMipmapBias = -0.4F;

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {
#ifdef __GLIBC__
    // Left to itself, the allocator would stop giving freed pages back to the system after the first one.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    SDL_RendererInfo info{};
    openGl_ = SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

SDL_Texture* TextureCache::Prepare(Texture& texture, bool wait) {
    Copy& copy = copies_[&texture];
    copy.lastFrame = frame_;
    const bool outdated = !copy.source.Alive() || copy.edition != texture.Edition();
    const bool large = texture.Width() * texture.Height() > kLargeTexture;
    if (outdated && !wait) {
        if (!texture.Preload() || (large && std::exchange(lastPageUpload_, frame_) == frame_)) {
            return copy.source.Alive() ? copy.native.get() : nullptr;
        }
    }
    const PixelRect changes = texture.TakeChanges();
    if (outdated) {
        copy = Upload(texture);
        if (large) {
            texture.Release();
        }
    } else if (!changes.Empty()) {
        const Bitmap& pixels = texture.Pixels();
        const SDL_Rect region{changes.x, changes.y, changes.width, changes.height};
        SDL_UpdateTexture(copy.native.get(), &region, &pixels.At(changes.x, changes.y), pixels.Pitch());
    }
    return copy.native.get();
}

void TextureCache::EndFrame() {
    std::erase_if(copies_, [](const auto& entry) { return !entry.second.source.Alive(); });
    std::int64_t texels = 0;
    auto oldest = copies_.begin();
    for (auto entry = copies_.begin(); entry != copies_.end(); ++entry) {
        texels += entry->second.texels;
        if (entry->second.lastFrame < oldest->second.lastFrame) {
            oldest = entry;
        }
    }
    if (texels > kTextureBudget && frame_ - oldest->second.lastFrame > kFramesAlwaysKept) {
        copies_.erase(oldest);
    }
    ++frame_;
}

TextureCache::Copy TextureCache::Upload(Texture& texture) {
    const Bitmap& pixels = texture.Pixels();
    SDL_Texture* native =
        openGl_ && !texture.Reductions().empty() ? CreateWithMipmaps(pixels, texture.Reductions()) : nullptr;
    if (!native) {
        native = Create(pixels.Width(), pixels.Height());
        if (SDL_UpdateTexture(native, nullptr, &pixels.At(0, 0), pixels.Pitch()) != 0) {
            Log::Error(fmt::format("cannot make a {}x{} texture: {}", pixels.Width(), pixels.Height(), SDL_GetError()));
        }
    }
    return {{native, SDL_DestroyTexture},
            texture.Life(),
            texture.Edition(),
            std::int64_t{texture.Width()} * texture.Height(),
            frame_};
}

SDL_Texture* TextureCache::Create(int width, int height) {
    SDL_Texture* native =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return native;
}

/// SDL's renderer has no mipmaps, so its texture gets all of its levels straight from OpenGL. It starts as one texel,
/// which spares the driver from storing the picture twice; triangles address it in fractions, so SDL need not know.
SDL_Texture* TextureCache::CreateWithMipmaps(const Bitmap& pixels, std::span<const Bitmap> reductions) {
    const auto setImage = reinterpret_cast<decltype(&glTexImage2D)>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto setParameter = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    const auto setStorage = reinterpret_cast<decltype(&glPixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei"));
    SDL_Texture* native = Create(1, 1);
    if (!setImage || !setParameter || !setStorage || SDL_GL_BindTexture(native, nullptr, nullptr) != 0) {
        SDL_DestroyTexture(native);
        return nullptr;
    }
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(reductions.size()));
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    setStorage(GL_UNPACK_ROW_LENGTH, 0);
    for (std::size_t level = 0; level <= reductions.size(); ++level) {
        const Bitmap& picture = level == 0 ? pixels : reductions[level - 1];
        setImage(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, &picture.At(0, 0));
    }
    SDL_GL_UnbindTexture(native);
    return native;
}

}  // namespace bellhop
