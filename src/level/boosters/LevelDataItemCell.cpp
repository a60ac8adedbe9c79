/*
 * Fills one row of the help panel from its index, which picks both the booster piece and its
 * description. The count held is read anew whenever the row is shown.
 */
#include "level/boosters/LevelDataItemCell.h"

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/inventory/ItemComponent.h"
#include "ui/items/ItemDisplay.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

/// The string id of each booster's description.
constexpr std::array<int, LevelDataItemCell::kRows> kBoosterHelp{10011, 10012, 10013, 30006, 30007};
constexpr int kPiecesPerBooster = 10;

}  // namespace

void LevelDataItemCell::CacheComponents() {
    imgItem_ = node().Require<Image>("content/imgItem");
    dos_ = node().Require<Label>("content/dos");
    itemProgress_ = node().Require<Image>("content/itemProgress");
    txtItemProgress_ = node().Require<Label>("content/txtItemProgress");
}

void LevelDataItemCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    // Relies on consecutive piece ids in the same order as kBoosterHelp: row 2 is the third piece
    // and takes text 10013.
    const int itemId = ItemId::FirstBoosterPiece + idx;
    const int held = ItemComponent::Instance().GetItemNum(itemId);
    // An index outside 0 to kRows - 1 makes at() throw.
    dos_->SetText(StringConfMgr::GetLanguage(kBoosterHelp.at(static_cast<std::size_t>(idx))));
    UIExp::setSprite(imgItem_, ItemDisplay::Icon(itemId));
    txtItemProgress_->SetText(fmt::format("{}/{}", held, kPiecesPerBooster));
    // The cast keeps the fraction: 4 pieces fill 0.4 of the bar, where integer division would give
    // 0.
    itemProgress_->fill.amount = static_cast<float>(held) / kPiecesPerBooster;
}

}  // namespace bellhop
