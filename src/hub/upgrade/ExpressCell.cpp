/*
 * Fills one card of the arrivals window from the entry of `upOverList` at the card's index,
 * reading the level from the saved state at that moment.
 */
#include "hub/upgrade/ExpressCell.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "hub/upgrade/InstallationIcon.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "hub/upgrade/UpgradeTexts.h"
#include "level/config/HotelInstallationConf.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void ExpressCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    const UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    // An index past the end of the list leaves the card undrawn.
    if (idx >= std::ssize(upgrades.upOverList)) {
        return;
    }
    const HotelInstallationConf& row = *upgrades.upOverList[idx];
    const int level = upgrades.GetHotelInstallationLevel(row.id);
    // Only a level above the row's own cap is purple: with `maxLv` 5, level 5 stands on blue and
    // level 6 on purple.
    UIExp::setSprite(node().Require<Image>("imgBg1"), InstallationIcon::BoxFor(level > row.maxLv));
    node().Require<InstallationIcon>("img")->Show(row);
    node().Require<Label>("txtName")->SetText(row.Name());
    node().Require<Label>("level/txtLevel")->SetText(StringConfMgr::GetLanguage(Text::InstallationLevel, level));
}

}  // namespace bellhop
