/*
 * Shows the saving pot on its hub button, asking SavingPotComponent for the state at each call and
 * keeping none here. The pot's purchase event hides the button, and its unlock event plays an
 * animation.
 */
#include "shop/savingpot/SavingPotButton.h"

#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "hub/feature/FunctionOpenCheck.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "shop/savingpot/SavingPotComponent.h"
#include "ui/window/WinName.h"

namespace bellhop {

SavingPotButton::SavingPotButton(FunctionOpenCheck& owner) : FeatureButton(owner) {
    // The event comes once the pot is marked as bought, but before its diamonds are in the
    // inventory.
    button.Listen(EvtName::OnSavingPotBuyEnd, {&button, &FunctionOpenCheck::Hide});
    // This one has to be heard while the button is still hidden.
    EvtManager::Instance().AddListener(EvtName::OnSavingPotUnlock, {this, &SavingPotButton::OnSavingUnlock});
}

bool SavingPotButton::Open() const {
    return SavingPotComponent::Instance().OnDisplay();
}

void SavingPotButton::OnClick() {
    OpenByPlayer(WinName::SavingPot);
}

void SavingPotButton::Refresh() {
    button.ShowIcon("Assets/Prefabs/Windows/Main/SavingPotIcon.prefab");
    // A pot with 30 of 100 diamonds reads "30/100"; a full one shows a text instead.
    button.SetTimeText(SavingPotComponent::Instance().GetSavingProgressText());
}

void SavingPotButton::OnAutoOpenEnd() {
    const SavingPotComponent& pot = SavingPotComponent::Instance();
    // A victory alone is not enough: the hub must also have been entered from a level.
    const bool backFromVictory =
        LevelCompontents::Instance().isVictory && LevelMgr::Instance().enterMainStatus == EnterMainStatus::FromLevel;
    if (backFromVictory && pot.GetAddDiamonNum() > 0 && !pot.IsFirstOpen()) {
        button.PlayRewardFlyAni(FlyFrom::Left, pot.GetAddDiamonNum());
    }
}

void SavingPotButton::OnSavingUnlock() {
    button.PlayUnlock("Assets/Prefabs/Windows/UnLockPigAni.prefab");
}

}  // namespace bellhop
