/*
 * Draws one installation of the upgrade list and makes it the selection on a click. `OnShow` binds
 * the cell to a row of the current hotel, and `Draw` then rebuilds everything from
 * `UpgradeCompontents`. The cell keeps no state but that row, so the selection and upgrade events
 * simply call `Draw` again.
 */
#include "hub/upgrade/UpgradeCell.h"

#include "engine/clip/ClipPlayer.h"
#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtManager.h"
#include "hub/upgrade/InstallationIcon.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelInstallationConf.h"
#include "level/progress/LevelCompontents.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

namespace {

/// The first level is there from the start, and has no pip.
constexpr int kLevelOfFirstPip = 2;

}  // namespace

void UpgradeCell::CacheComponents() {
    node().Require<Button>()->onClick.Add({this, &UpgradeCell::OnClick});
    // Each cell redraws on each of these events, whichever installation they concern; that is how
    // the cell selected before loses its mark.
    for (const auto event : {EvtName::OnSelectUpgradeGoods, EvtName::OnUpGradeStart, EvtName::OnUpGradeComplete}) {
        EvtManager::Instance().AddListener(event, {this, &UpgradeCell::Draw});
    }
}

void UpgradeCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    const auto& rows =
        UpgradeCompontents::Instance().GetUpgradeInstallationConf(LevelCompontents::Instance().CurChapter());
    // An index past the list unbinds the cell, and `Draw` and `OnClick` then do nothing.
    row_ = idx < std::ssize(rows) ? rows[idx] : nullptr;
    Draw();
}

void UpgradeCell::OnClick() {
    if (row_) {
        // The id must be stored before the event goes out, since the listeners read `selectId` and
        // not an argument.
        UpgradeCompontents::Instance().selectId = row_->id;
        EvtManager::Instance().DispatchEvent(EvtName::OnSelectUpgradeGoods);
    }
}

void UpgradeCell::Draw() {
    if (!row_ || !Live()) {
        return;
    }
    const UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    const int level = upgrades.GetHotelInstallationLevel(row_->id);
    const int maxLevel = upgrades.GetInstallationMaxLv(*row_);
    const bool usable = upgrades.InstallationIsUnLock(row_->unlock);
    const bool atMax = level >= maxLevel;
    // At the highest level a stored arrival time is ignored, so that no car or arriving pip shows.
    const bool delivering = !atMax && upgrades.IsDelivering(row_->id);
    const bool selected = upgrades.selectId == row_->id;

    Node& cell = node();
    cell.Require<Label>("txtName")->SetText(row_->Name());
    cell.Require<InstallationIcon>("icon")->Show(*row_);
    UIExp::setGray(cell.Require<Image>("imgDefault"), !usable);
    cell.At("imgDefault").SetActive(!selected);
    cell.At("imgSelected").SetActive(selected);
    cell.At("imgLock").SetActive(!usable);
    cell.At("objMaxLv").SetActive(usable && atMax);
    cell.At("objRecommend").SetActive(upgrades.RecommendId() == row_->id && !atMax);
    cell.At("objCar").SetActive(delivering);
    cell.At("points").SetActive(usable && !atMax);
    DrawPips(level, maxLevel, delivering);
}

void UpgradeCell::DrawPips(int level, int maxLevel, bool delivering) {
    Node& pips = node().At("points");
    // Pips stand for levels 2 to `maxLevel`, so a maximum of 5 needs four: the loop clones while
    // there are three or fewer. The first child is the template and must exist.
    while (pips.ChildCount() <= maxLevel - kLevelOfFirstPip) {
        pips.Child(0).Clone(pips);
    }
    for (int i = 0; i < pips.ChildCount(); ++i) {
        const int pipLevel = i + kLevelOfFirstPip;
        // At level 3 with a delivery running, the pip of level 4 (index 2) lights up and plays
        // "point"; the others rest.
        const bool arriving = delivering && pipLevel == level + 1;
        Node& pip = pips.Child(i);
        // Pips are not removed when a cell is bound to a row with fewer levels, so the surplus is
        // hidden here.
        pip.SetActive(pipLevel <= maxLevel);
        pip.At("imgAction").SetActive(pipLevel <= level || arriving);
        // Levels above the row's own cap, open only while the spur road raises it, are purple.
        UIExp::setSprite(pip.Require<Image>("imgAction"), pipLevel > row_->maxLv ? "bubble-purple" : "bubble-green");
        pip.Require<ClipPlayer>()->Play(arriving ? "point" : "rest");
    }
}

}  // namespace bellhop
