/*
 * Draws one costume of the role chosen in the costume window and turns a click into a preview of
 * it. OnShow fetches the row for the cell's index, and ShowMarks adds the lock, worn and preview
 * marks from DressedCompontents. A click changes the selection there and lets the window redraw.
 */
#include "liveops/dressed/DressedCell.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/dressed/DressedConf.h"
#include "liveops/dressed/DressedWin.h"
#include "ui/items/ItemDisplay.h"
#include "ui/widgets/UIExp.h"
#include "ui/widgets/ZButton.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

// Shares are stored as fractions and shown as percentages, so 0.25 becomes "+25%". Other kinds are
// whole amounts, so 3 becomes "+3", and the cast would cut off a fraction.
std::string BadgeText(const CostumeBonus& bonus) {
    const bool isShare = bonus.kind == FightAttribute::AddResultGold || bonus.kind == FightAttribute::AddCharacterSpeed;
    return isShare ? fmt::format("+{:g}%", bonus.value * 100) : fmt::format("+{}", static_cast<int>(bonus.value));
}

}  // namespace

void DressedCell::CacheComponents() {
    node().Require<ZButton>()->AddListener({this, &DressedCell::OnClick});
}

void DressedCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    curConf_ = DressedCompontents::Instance().GetDressedConfByIndex(idx);
    // An index outside the role's list has no row; the null is kept, and OnClick ignores the cell.
    if (!curConf_) {
        return;
    }
    Node& cell = node();
    UIExp::setSprite(cell.Require<Image>("imgIcon"), ItemDisplay::Icon(curConf_->key()));
    cell.Require<Label>("txtName")->SetText(StringConfMgr::GetLanguage(curConf_->style));
    cell.At("objBonus").SetActive(curConf_->ShowsBonus());
    if (curConf_->ShowsBonus()) {
        UIExp::setSprite(cell.Require<Image>("objBonus/imgBonus"), curConf_->BonusIcon());
        // The badge has room for one bonus, the first of the row's list.
        cell.Require<Label>("objBonus/txtBonus")->SetText(BadgeText(curConf_->attribute.front()));
    }
    ShowMarks();
}

// Needs curConf_ to be set. Worn and previewed are separate marks, and a cell can carry both. On
// the worn costume objSelect takes the place of the name.
void DressedCell::ShowMarks() {
    const DressedCompontents& costumes = DressedCompontents::Instance();
    const bool worn = costumes.Worn(curConf_->Role()) == curConf_;
    node().At("imgLock").SetActive(!costumes.IsUnLock(curConf_->key()));
    node().At("objSelect").SetActive(worn);
    node().At("txtName").SetActive(!worn);
    node().At("imgPreviewed").SetActive(costumes.Selected(curConf_->Role()) == curConf_);
}

void DressedCell::OnClick() {
    auto* window = WindowMgr::Instance().GetWindow<DressedWin>(WinName::Dressed);
    if (curConf_ && window) {
        // The selection is stored first, so that ShowSelection runs with the new row already in
        // place.
        DressedCompontents::Instance().Select(*curConf_);
        window->ShowSelection();
    }
}

}  // namespace bellhop
