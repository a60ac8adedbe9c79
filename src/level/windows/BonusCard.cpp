/*
 * Fills one bonus card and keeps the amount that it shows. Show stores the gold and derives the
 * lit or grey look from it, Double raises the same stored amount, and Gold hands it to the window
 * that adds the cards up.
 */
#include "level/windows/BonusCard.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/inventory/ItemComponent.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

BonusCard::BonusCard(Node& card, std::string_view name)
    : frame_(card.Require<Image>()),
      icon_(card.Require<Image>("icon")),
      imgGold_(card.Require<Image>("imgGold")),
      txtGold_(card.Require<Label>(fmt::format("txt{}Gold", name))),
      txtNum_(card.Get<Label>(fmt::format("ZImage/txt{}Num", name))),
      objDisable_(&card.At(fmt::format("objDisable{}", name))) {}

void BonusCard::Show(int gold, int count) {
    // A negative amount counts as 0, so the card goes grey and takes nothing off a sum of Gold().
    gold_ = std::max(gold, 0);
    const bool earned = gold_ > 0;
    frame_->SetEnabled(earned);
    objDisable_->SetActive(!earned);
    UIExp::setGray(icon_, !earned);
    imgGold_->node().SetActive(earned);
    UIExp::setSprite(imgGold_, ItemComponent::Instance().GoldIcon());
    txtGold_->SetText(earned ? std::to_string(gold_) : "");
    if (txtNum_) {
        txtNum_->SetText(earned ? std::to_string(count) : "");
        UIExp::setGray(txtNum_->node().Parent()->Require<Image>(), !earned);
    }
}

// A grey card keeps its blank text, as 0 is left alone; a card at 15 goes to 30.
void BonusCard::Double() {
    if (gold_ > 0) {
        gold_ *= 2;
        UIExp::setText(txtGold_, gold_);
    }
}

}  // namespace bellhop
