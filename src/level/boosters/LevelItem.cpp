/*
 * Runs a booster button whose behaviour depends on the window named in UpdateData. That call works
 * out whether the booster is unlocked, free or already in force, and the other methods draw and
 * act on the result, so it has to come before taps or AddUesItem mean anything. In the HUD a tap
 * goes through OnSelect to Fire and spends an item at once. In other windows it just flips the
 * selection, and the item is spent when the window calls AddUesItem. With none held, both kinds of
 * tap lead to the shop instead.
 */
#include "level/boosters/LevelItem.h"

#include "engine/data/Element.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundMgr.h"
#include "framework/events/EvtManager.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "level/config/LevelConf.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/LevelItemConf.h"
#include "level/progress/LevelCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/widgets/ZButton.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

// Goes with boosters fired from the HUD; for those applied through BoosterButtons the window gives
// the reason.
constexpr std::string_view kFiredReason = "暂停使用道具";

}  // namespace

void LevelItem::Read(const Element& fields) {
    fields.Read("itemId", itemId_);
    fields.Read("timeItem", timeItem_);
}

void LevelItem::OnCreate() {
    conf_ = LevelItemConfMgr::Instance().GetModel(itemId_);
    btnItem_ = node().Require<ZButton>();
    btnItem_->AddListener({this, &LevelItem::OnSelect});
    aniHandle_ = node().Require<SpineAniHandle>("spine");
    objSelected_ = &node().At("objSelected");
    objLock_ = &node().At("objLock");
    objNum_ = &node().At("objNum");
    objAdd_ = &objNum_->At("objAdd");
    objReconmmendTip_ = &node().At("imgTips");
    txtNum_ = objNum_->Require<Label>("txtNum");
    txtTime_ = node().Require<Label>("objTime/txtTime");
}

void LevelItem::OnEnable() {
    EvtManager::Instance().AddListener(EvtName::OnItemNumChanged, {this, &LevelItem::UpdateNum});
}

void LevelItem::OnDisable() {
    EvtManager::Instance().RemoveListener(EvtName::OnItemNumChanged, {this, &LevelItem::UpdateNum});
    timerData_.Reset();
}

bool LevelItem::InHud() const {
    return parentName_ == WinName::Fight;
}

// Answers 0 when the table has no row for this button.
int LevelItem::ItemTaken() const {
    return conf_ ? conf_->itemid : 0;
}

int LevelItem::Held() const {
    return ItemComponent::Instance().GetItemNum(ItemTaken());
}

void LevelItem::UpdateData(std::string_view pn) {
    parentName_ = std::string(pn);
    // Drops the countdown of an earlier call, so that repeated updates never leave two running.
    timerData_.Reset();
    const LevelCompontents& level = LevelCompontents::Instance();
    unlock_ = conf_ && level.CurMaxLevel() >= conf_->unlock;
    free_ = unlock_ && !InHud() && ItemComponent::Instance().FreeSecondsLeft(timeItem_) > 0;
    // The HUD hides a locked booster, while other windows show it with its lock. Either way a
    // shown widget has a conf_, which the code past the return relies on.
    node().SetActive(InHud() ? unlock_ : conf_ != nullptr);
    if (!node().Active()) {
        return;
    }
    if (free_) {
        timerData_ = TimerMgr::Instance().AddLoopTimer(1, {this, &LevelItem::UpdateTime}, /*firstdo=*/true,
                                                       TimerData::kEndless, /*byScale=*/false);
    }
    const bool inForce = unlock_ && !InHud() && level.HasSomeItem(conf_->itemType);
    // In the pause window a booster in force can't be tapped, since AddUesItem has already handed
    // it to the running fight. Free boosters take no taps either: they are selected without one.
    btnItem_->interactable = unlock_ && !IsFree() && !(inForce && parentName_ == WinName::FightPause);
    objLock_->SetActive(!unlock_);
    txtTime_->node().Parent()->SetActive(IsFree());
    // Overwrites the player's own choice: the button ends up selected exactly when the booster is
    // in force or free.
    UpdateSelectStatus(inForce || IsFree());
    if (parentName_ == WinName::LevelData && !IsFree()) {
        TimerMgr::Instance().AddTimer(0, {this, &LevelItem::DoFoGuide});
    }
}

void LevelItem::DoFoGuide() {
    // Selects the booster during a guide if it unlocks at the current level: one with unlock 5 is
    // ticked at level 5, not at level 6.
    if (GuideCompontent::Instance().Guideing() && conf_->unlock == LevelCompontents::Instance().CurLevel()) {
        UpdateSelectStatus(true);
    }
}

void LevelItem::UpdateSelectStatus(bool select) {
    selected_ = select;
    // A free booster counts as selected but shows neither tick nor number; the remaining time is
    // displayed instead.
    objSelected_->SetActive(selected_ && !IsFree());
    objNum_->SetActive(unlock_ && !selected_);
    UpdateNum();
    PlaySpine();
    UpdateReconmendTip();
}

void LevelItem::UpdateNum() {
    const int held = Held();
    txtNum_->SetText(std::to_string(held));
    // The plus sign sits inside objNum_, so it also disappears while the booster is locked or
    // selected.
    objAdd_->SetActive(held <= 0);
}

void LevelItem::UpdateTime() {
    const int seconds = ItemComponent::Instance().FreeSecondsLeft(timeItem_);
    if (seconds > 0) {
        txtTime_->SetText(TimeUtils::ConvertTimeToMMSS(static_cast<float>(seconds)));
    } else {
        // When the free period ends, the full update clears free_, stops this timer and makes the
        // button tappable again.
        UpdateData(parentName_);
    }
}

void LevelItem::UpdateReconmendTip() {
    const LevelCompontents& level = LevelCompontents::Instance();
    // Recommends the level's booster after at least one failure, not on a first try.
    const bool recommended =
        level.curConf && level.curConf->recommenditem == ItemTaken() && level.GetLevelFailNum() > 0;
    objReconmmendTip_->SetActive(unlock_ && !selected_ && recommended);
}

void LevelItem::PlaySpine() {
    aniHandle_->SetGray(!unlock_);
    aniHandle_->PlayAniByName(selected_ ? conf_->activeName : conf_->idleName, /*loop=*/selected_);
}

void LevelItem::OnSelect() {
    const FightLogic& fight = FightLogic::Instance();
    // HUD taps count only while the fight is running, so a paused level can't use up a booster.
    if (!unlock_ || (InHud() && !fight.Running())) {
        return;
    }
    if (Held() <= 0) {
        OfferShop();
    } else if (InHud()) {
        Fire();
    } else {
        SoundMgr::Instance().PlaySound(selected_ ? Sound::BoosterDeselect : Sound::BoosterSelect);
        UpdateSelectStatus(!selected_);
    }
}

void LevelItem::Fire() {
    // itemType names the effect for the fight and the level, while itemid is what the inventory
    // loses.
    FightLogic::Instance().UesItem(conf_->itemType);
    ItemComponent::Instance().SubItem(conf_->itemid, 1);
    LevelCompontents::Instance().UseItem(conf_->itemType);
    DataCollectMgr::Instance().CollectResourceCost(conf_->itemid, 1, kFiredReason, kFiredReason);
    aniHandle_->PlayAniByName(conf_->activeName);
}

void LevelItem::OfferShop() {
    // The shop resumes the level when it closes.
    if (WindowMgr::Instance().OpenWin(WinName::ShopItem, {conf_->itemid}) && InHud()) {
        // Pausing depends on the shop having opened: without a shop to close, the level would stay
        // paused.
        FightLogic::Instance().PauseFight();
    }
}

bool LevelItem::AddUesItem() {
    LevelCompontents& level = LevelCompontents::Instance();
    // The second test keeps a booster from being applied, and paid for, twice in one level.
    if (!selected_ || level.HasSomeItem(conf_->itemType)) {
        return false;
    }
    level.AddUesItem(conf_->itemType);
    // In the pause window the fight is already under way, so the effect is also passed to it
    // directly; elsewhere it is just recorded with the level.
    if (parentName_ == WinName::FightPause) {
        FightLogic::Instance().UesItem(conf_->itemType);
    }
    if (!IsFree()) {
        ItemComponent::Instance().SubItem(conf_->itemid, 1);
    }
    return true;
}

}  // namespace bellhop
