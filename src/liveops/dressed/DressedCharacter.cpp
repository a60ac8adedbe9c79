/*
 * Previews a costume for one role and shows the one button that fits its state. UpdateDressed
 * stores the row, which the button and click code then reads, so it must run before any of them.
 * The buttons only pass the wish on: DressedCompontents wears or sells the costume, and
 * GiftBagCompontent opens the offer that contains it.
 */
#include "liveops/dressed/DressedCharacter.h"

#include "engine/clip/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "liveops/dressed/CostumeFigure.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/dressed/DressedConf.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "shop/giftbag/UserPayConf.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/widgets/ZButton.h"

namespace bellhop {

void DressedCharacter::OnCreate() {
    node().Require<ZButton>("btnSave")->AddListener({this, &DressedCharacter::OnClickSave});
    node().Require<ZButton>("btnGameMoney")->AddListener({this, &DressedCharacter::OnClickBuy});
    node().Require<ZButton>("btnGetPath")->AddListener({this, &DressedCharacter::OnClickGetPath});
}

void DressedCharacter::UpdateDressed(const DressedConf& row) {
    Node& panel = node();
    // The figure is reloaded and the change clip played only for a different row, so a redraw
    // after saving or buying does not restart them. The first call always passes, as curConf_
    // starts out null.
    if (curConf_ != &row) {
        panel.Require<CostumeFigure>("anchor/figure")->Show(row);
        panel.Require<ClipPlayer>()->Play("change");
    }
    // ShowButtons and ShowPrice read this, so it is set before they run.
    curConf_ = &row;
    panel.Require<Label>("txtName")->SetText(StringConfMgr::GetLanguage(row.style));
    panel.Require<Label>("info/txtUnlock")->SetText(StringConfMgr::GetLanguage(row.unlock));
    panel.At("info/objBonus").SetActive(row.ShowsBonus());
    panel.At("info/objNoBonus").SetActive(!row.ShowsBonus());
    if (row.ShowsBonus()) {
        UIExp::setSprite(panel.Require<Image>("info/objBonus/imgBonus"), row.BonusIcon());
        panel.Require<Label>("info/objBonus/txtBonus")->SetText(StringConfMgr::GetLanguage(row.BonusText()));
    }
    ShowButtons();
}

void DressedCharacter::ShowButtons() {
    const DressedCompontents& costumes = DressedCompontents::Instance();
    const bool current = curConf_->Role() == costumes.SelectOccupation();
    const bool owned = costumes.IsUnLock(curConf_->key());
    const bool worn = costumes.Worn(curConf_->Role()) == curConf_;
    // A costume can be got only by the role being dressed, while it is not owned, and by its own
    // method. As btnSave needs an owned costume, at most one of the three buttons is ever active.
    // The other role's preview has none, and no spotlight either.
    const auto gotBy = [&](DressedUnLockPath path) { return current && !owned && curConf_->unlockMethod == path; };
    Node& panel = node();
    panel.At("spotlight").SetActive(current);
    panel.At("btnSave").SetActive(current && owned);
    panel.At("btnSave/Text").SetActive(!worn);
    panel.At("btnSave/txtWorn").SetActive(worn);
    // For the worn costume the button stays visible but grey, with another caption. A click on it
    // then changes nothing, as UpdateDressId returns early for the costume already worn.
    UIExp::setGray(panel.Require<Image>("btnSave"), worn);
    panel.At("btnGameMoney").SetActive(gotBy(DressedUnLockPath::GameMoney));
    panel.At("btnGetPath").SetActive(gotBy(DressedUnLockPath::GiftBag));
    ShowPrice();
}

void DressedCharacter::ShowPrice() {
    const int gold = curConf_->PriceIn(ItemId::Gold);
    const int diamonds = curConf_->PriceIn(ItemId::Diamond);
    Node& price = node().At("btnGameMoney/price");
    // A currency with no amount hides both its icon and its number. A price of 500 gold and no
    // diamonds shows the gold part alone; with both above 0, objOther appears as well.
    const auto showPart = [&price](std::string_view icon, std::string_view text, int amount) {
        price.At(icon).SetActive(amount > 0);
        price.At(text).SetActive(amount > 0);
        UIExp::setText(price.Require<Label>(text), amount);
    };
    showPart("imgGold", "txtGold", gold);
    showPart("imgDiamond", "txtDiamond", diamonds);
    price.At("objOther").SetActive(gold > 0 && diamonds > 0);
    UIExp::setSprite(price.Require<Image>("imgGold"), ItemComponent::Instance().GoldIcon());
}

void DressedCharacter::OnClickSave() {
    DressedCompontents::Instance().UpdateDressId(curConf_->key());
}

void DressedCharacter::OnClickBuy() {
    // Buy may finish only after a further window has been answered and refers to the row until
    // then, so it is given the table's row and not a copy.
    DressedCompontents::Instance().Buy(*curConf_);
}

void DressedCharacter::OnClickGetPath() {
    GiftBagCompontent& offers = GiftBagCompontent::Instance();
    const UserPayConf* offer = UserPayConfMgr::Instance().GetModel(curConf_->OfferId());
    // The offer must both exist and be open at the moment. Otherwise the player gets the same text
    // as the panel's unlock line.
    if (offer && offers.CheckGiftBagOpenStatus(curConf_->OfferId())) {
        offers.OpenWinByConf(*offer);
    } else {
        UIUtils::ShowPopAlert(curConf_->unlock);
    }
}

}  // namespace bellhop
