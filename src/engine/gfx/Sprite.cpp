#include "engine/gfx/Sprite.h"

#include <cmath>

namespace bellhop {
namespace {

/// Texels kept around a variant, so that its edges are filtered as they are on the page.
constexpr int kVariantPadding = 2;

/// A sprite's region of its page, redrawn for an effect.
class EffectTexture : public Texture {
public:
    EffectTexture(const Sprite& source, SpriteEffect effect, int rim)
        : Texture(source.texels.Grown(rim + kVariantPadding).width, source.texels.Grown(rim + kVariantPadding).height),
          page_(*source.page),
          texels_(source.texels),
          effect_(effect),
          rim_(rim) {}

    const Bitmap& Pixels() override {
        if (pixels_.Empty()) {
            pixels_ = Redraw();
        }
        return pixels_;
    }

    bool Preload() override { return !pixels_.Empty() || page_.Preload(); }

private:
    /// A region of the page at its full size, whatever detail the page is kept in.
    Bitmap Cut(const PixelRect& region) const {
        const auto fraction = [this](int x, int y) {
            return Vec2{static_cast<float>(x) / static_cast<float>(page_.Width()),
                        static_cast<float>(y) / static_cast<float>(page_.Height())};
        };
        const Rect part{fraction(region.x, region.y), fraction(region.x + region.width, region.y + region.height)};
        return page_.Pixels().Resampled(part, region.width, region.height);
    }

    Bitmap Redraw() const {
        if (effect_ == SpriteEffect::Outline) {
            // Cut out first: the rim is wider than the gap to the page's next sprite.
            const Bitmap alone = Cut(texels_);
            return alone.Cropped(alone.Bounds().Grown(rim_ + kVariantPadding)).Silhouette(static_cast<float>(rim_));
        }
        Bitmap picture = Cut(texels_.Grown(kVariantPadding));
        if (effect_ == SpriteEffect::Solid) {
            return picture.Silhouette(0);
        }
        for (Pixel& pixel : picture) {
            const auto grey = static_cast<std::uint8_t>(Greyed({1.0F * pixel.r, 1.0F * pixel.g, 1.0F * pixel.b}).r);
            pixel = {grey, grey, grey, pixel.a};
        }
        return picture;
    }

    Texture& page_;
    PixelRect texels_;
    SpriteEffect effect_;
    int rim_;
    Bitmap pixels_;
};

}  // namespace

struct Sprite::Redrawn {
    Redrawn(const Sprite& source, SpriteEffect effect, int rim) : texture(source, effect, rim) {
        const float margin = static_cast<float>(rim) * source.size.x / static_cast<float>(source.texels.width);
        const Insets& border = source.border;
        sprite.size = source.size + Vec2{margin, margin} * 2;
        sprite.border = {border.left + margin, border.top + margin, border.right + margin, border.bottom + margin};
        sprite.page = &texture;
        sprite.texels = PixelRect{0, 0, texture.Width(), texture.Height()}.Grown(-kVariantPadding);
    }

    EffectTexture texture;
    Sprite sprite;
};

const Sprite& Sprite::Variant(SpriteEffect effect) const {
    if (effect == SpriteEffect::None || effect == SpriteEffect::Darken) {
        return *this;
    }
    std::shared_ptr<Redrawn>& variant = variants_[effect];
    if (!variant) {
        const float rim =
            effect == SpriteEffect::Outline ? kOutlineWidth * static_cast<float>(texels.width) / size.x : 0;
        variant = std::make_shared<Redrawn>(*this, effect, static_cast<int>(std::ceil(rim)));
    }
    return variant->sprite;
}

}  // namespace bellhop
