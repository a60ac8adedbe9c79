/*
 * Draws one step of the ladder that WatchAdCompontents tracks. OnShow and the
 * OnWatchOnceAdComplete event both run UpdateData, which reads the reward and the progress afresh,
 * so the cell keeps no progress of its own. CacheComponents must have run before that, as the node
 * pointers are used unchecked.
 */
#include "shop/ads/AdCell.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "level/inventory/ItemConf.h"
#include "shop/ads/WatchAdCompontents.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/ItemDisplay.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr int kStepsPerMilestone = 5;
constexpr Vec2 kMilestoneSize{186.29F, 203};
constexpr Vec2 kPlainStepSize{160, 188};

}  // namespace

void AdCell::CacheComponents() {
    imgBg_ = node().Require<Image>("card/imgBg");
    imgIcon_ = node().Require<Image>("card/icon/imgIcon");
    txtNum_ = node().Require<Label>("card/txtNum");
    txtIndex_ = node().Require<Label>("step/txtIndex");
    objClaimed_ = &node().At("card/objClaimed");
    objGlow_ = &node().At("card/objGlow");
}

void AdCell::AddListens() {
    EvtManager::Instance().AddListener(EvtName::OnWatchOnceAdComplete, {this, &AdCell::UpdateData});
}

void AdCell::RemoveListens() {
    EvtManager::Instance().RemoveListener(EvtName::OnWatchOnceAdComplete, {this, &AdCell::UpdateData});
}

void AdCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    UpdateData();
}

void AdCell::UpdateData() {
    const WatchAdCompontents& ladder = WatchAdCompontents::Instance();
    const GiftPackConf* pack = ladder.GetWatchAdRewardConfig(index);
    if (!pack) {
        // A step without a reward row keeps what it showed before.
        return;
    }
    // Only the pack's first item is shown, so itemid and num must each hold at least one entry.
    const ItemConf* item = ItemConfMgr::Instance().GetModel(pack->itemid[0]);
    UIExp::setSprite(imgIcon_, ItemDisplay::Icon(pack->itemid[0]), /*nativeSize=*/true);
    // Currency icons keep their full size; other items, and those without an ItemConf, are halved.
    imgIcon_->node().SetScale(item && item->type == ItemType::Currency ? 1.0F : 0.5F);
    UIExp::setText(txtNum_, pack->num[0]);
    UIExp::setText(txtIndex_, index + 1);

    // index counts from 0, so indexes 4, 9 and 14, which read as steps 5, 10 and 15, get the
    // milestone card.
    const bool milestone = (index + 1) % kStepsPerMilestone == 0;
    UIExp::setSprite(imgBg_, milestone ? "sz-bg3" : "sz-bg2");
    imgBg_->node().SetSize(milestone ? kMilestoneSize : kPlainStepSize);
    objClaimed_->SetSize(imgBg_->node().Size());
    // With a progress of 3, indexes 0 to 2 are claimed, index 3 glows and later ones show neither.
    objClaimed_->SetActive(index < ladder.CurProgress());
    objGlow_->SetActive(index == ladder.CurProgress());
}

}  // namespace bellhop
