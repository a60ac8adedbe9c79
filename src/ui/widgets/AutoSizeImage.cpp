/*
 * Resizes the node each time a sprite is set, measuring against the box saved in OnCreate before
 * OnSet first changes the node's size.
 */
#include "ui/widgets/AutoSizeImage.h"

#include <algorithm>

#include "engine/data/Element.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void AutoSizeImage::Read(const Element& fields) {
    fields.Read("limtMax", limtMax_);
}

void AutoSizeImage::OnCreate() {
    image_ = node().Require<Image>();
    box_ = node().Size();
    OnSet();
}

void AutoSizeImage::SetSprite(const std::string& name) {
    UIExp::setSprite(image_, name, false, {this, &AutoSizeImage::OnSet});
}

void AutoSizeImage::SetEnable(bool active) {
    image_->SetEnabled(active);
}

void AutoSizeImage::OnSet() {
    // An image without a sprite would fill its rectangle with plain colour.
    if (!image_->sprite) {
        node().SetSize({});
        return;
    }
    const Vec2 size = image_->sprite->size;
    // The larger ratio keeps both sides inside: a 200 by 50 sprite in a 100 by 100 box gives 2 and
    // becomes 100 by 50.
    const float excess = std::max(size.x / box_.x, size.y / box_.y);
    node().SetSize(limtMax_ || excess >= 1 ? size / excess : size);
}

}  // namespace bellhop
