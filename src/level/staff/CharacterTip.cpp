/*
 * Fills the bubble with one picture for the reason and shows it until Hide is called; only a
 * missing item needs `id` and `orderType`.
 */
#include "level/staff/CharacterTip.h"

#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "level/entity/NeedIcon.h"

namespace bellhop {
namespace {

constexpr float kTipIconPixels = 84;

}  // namespace

void CharacterTip::Show(CharacterTipType characterTipType, int id, OrderType orderType) {
    SpriteRenderer* icon = node().Require<SpriteRenderer>("pop/face/itemRoot");
    if (characterTipType == CharacterTipType::NoItem) {
        SetNeedIcon(*icon, id, orderType, kTipIconPixels);
    } else {
        SetFittedIcon(*icon, characterTipType == CharacterTipType::Makeing ? "gear" : "hand", kTipIconPixels);
    }
    // The face is adjusted against the parent node before the bubble appears, so it is not seen
    // mirrored first.
    KeepUnmirrored(node().At("pop/face"), *node().Parent());
    node().SetActive(true);
}

void CharacterTip::Hide() {
    node().SetActive(false);
}

}  // namespace bellhop
