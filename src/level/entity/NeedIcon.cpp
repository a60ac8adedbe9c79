/*
 * Loads pictures into sprite renderers and corrects their size, place and mirroring. SetNeedIcon
 * looks up the address of a need and either loads the picture as it is or goes through
 * SetFittedIcon, which runs FitIcon once loading calls back.
 */
#include "level/entity/NeedIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "level/config/HotelConfigHepler.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

// Shrinks but does not enlarge, because pixels itself is among the values compared. For 100
// pixels, a 200 by 100 sprite gives 100 / 200 = 0.5, and a 60 by 40 one gives 100 / 100 = 1.
void FitIcon(SpriteRenderer& renderer, float pixels) {
    if (const Sprite* sprite = renderer.sprite) {
        const float scale = pixels / std::max({sprite->size.x, sprite->size.y, pixels});
        renderer.node().SetScale(scale);
        // Offsets a sprite whose pivot is not at its centre; the offset has to shrink with the
        // picture.
        renderer.node().SetLocalPosition(-sprite->Bounds().Center() * scale / kPixelsPerUnit);
    }
}

}  // namespace

void SetNeedIcon(SpriteRenderer& renderer, int needId, OrderType kind, float fitPixels) {
    const std::string address = HotelConfigHepler::Instance().GetNeedResPath(needId, kind);
    if (fitPixels > 0) {
        SetFittedIcon(renderer, address, fitPixels);
    } else {
        renderer.sprite = nullptr;
        UIExp::SetSRSprite(&renderer, address);
    }
}

void SetFittedIcon(SpriteRenderer& renderer, const std::string& address, float fitPixels) {
    // Keeps the previous picture from showing while the new one loads.
    renderer.sprite = nullptr;
    UIExp::SetSRSprite(&renderer, address, {&renderer, [&renderer, fitPixels] { FitIcon(renderer, fitPixels); }});
}

void KeepUnmirrored(Node& node, const Node& actor) {
    // Taking the actor's sign makes the product positive: an actor at -1 turns 0.8 into -0.8,
    // which shows as 0.8. Repeating the call changes nothing.
    node.placement.scale.x = std::copysign(node.placement.scale.x, actor.Scale().x);
}

}  // namespace bellhop
