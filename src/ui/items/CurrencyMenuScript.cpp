/*
 * Keeps the currency bar in step with the inventory while it is enabled. OnCreate looks up the
 * widgets once; OnEnable subscribes to events and the energy timer and pulls the current values;
 * OnDisable undoes the subscriptions. Between those two, changes arrive through the listeners.
 */
#include "ui/items/CurrencyMenuScript.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtManager.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "ui/items/ItemDisplay.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/widgets/ZButton.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace Text {
// Id of the text shown when the player asks for energy with none missing.
constexpr int EnergyAlreadyFull = 10658;
}  // namespace Text

void CurrencyMenuScript::OnCreate() {
    imgEnergy_ = node().Require<Image>("energy/imgEnergy");
    imgGold_ = node().Require<Image>("gold/imgGold");
    countDown_ = node().Require<Label>("energy/countDown");
    energyNum_ = node().Require<Label>("energy/energyNum");
    goldCoinsNum_ = node().Require<Label>("gold/goldCoinsNum");
    diamondNum_ = node().Require<Label>("diamond/diamondNum");
    node().Require<ZButton>("diamond/btnAdd")->AddListener({this, &CurrencyMenuScript::OnclickAddDiamond});
    node().Require<ZButton>("btnEnergy")->AddListener({this, &CurrencyMenuScript::OnclickAddEnergy});
}

void CurrencyMenuScript::OnEnable() {
    EvtManager& events = EvtManager::Instance();
    events.AddListener(EvtName::OnCurrencyUpdate, {this, &CurrencyMenuScript::UpdateCurrency});
    events.AddListener(EvtName::OnUnlimitedEnergyMode, {this, &CurrencyMenuScript::OnUnlimitedEnergyMode});
    // Changes made while the bar was disabled did not reach it, so it reads the current values
    // here.
    UpdateCurrency();

    ItemComponent& inventory = ItemComponent::Instance();
    inventory.OnActiveCurrencyMenu(true);
    // Comes after the listeners are added, so that a mode event raised from here would reach this
    // bar.
    inventory.CheckIsUnlimitedEnergyMode();
    inventory.energyTime.AddChange({this, &CurrencyMenuScript::UpdateTime}, true);
    UIExp::setSprite(imgGold_, inventory.GoldIcon());
}

void CurrencyMenuScript::OnDisable() {
    EvtManager& events = EvtManager::Instance();
    // Each removal names the same object and method as its AddListener in OnEnable; a listener
    // added there needs its counterpart here, or it would pile up with every enabling.
    events.RemoveListener(EvtName::OnCurrencyUpdate, {this, &CurrencyMenuScript::UpdateCurrency});
    events.RemoveListener(EvtName::OnUnlimitedEnergyMode, {this, &CurrencyMenuScript::OnUnlimitedEnergyMode});

    ItemComponent& inventory = ItemComponent::Instance();
    inventory.OnActiveCurrencyMenu(false);
    inventory.energyTime.RemoveChange({this, &CurrencyMenuScript::UpdateTime});
}

void CurrencyMenuScript::UpdateCurrency() {
    const ItemComponent& inventory = ItemComponent::Instance();
    UIExp::setText(energyNum_, inventory.Energy());
    UIExp::setText(goldCoinsNum_, inventory.Gold());
    UIExp::setText(diamondNum_, inventory.Got());
}

void CurrencyMenuScript::OnUnlimitedEnergyMode(const Args& data) {
    const bool on = data.Get<bool>(0);
    UIExp::setSprite(imgEnergy_, ItemDisplay::Icon(on ? ItemId::UnlimitedEnergy : ItemId::Energy), true);
    // Only the number is hidden in unlimited mode. UpdateCurrency goes on writing to it, so it is
    // current when it comes back, and the countdown keeps its own updates.
    energyNum_->node().SetActive(!on);
}

void CurrencyMenuScript::UpdateTime(const std::string& /*oldValue*/, const std::string& newValue) {
    countDown_->SetText(newValue);
}

void CurrencyMenuScript::OnclickAddDiamond() {
    GlobCompontents::Instance().OpenStoreWin(StorePath::Player);
}

void CurrencyMenuScript::OnclickAddEnergy() {
    // Full energy gets a notice instead of the refill window.
    if (ItemComponent::Instance().IsMaxEnergy()) {
        UIUtils::ShowPopAlert(Text::EnergyAlreadyFull);
    } else {
        WindowMgr::Instance().OpenWin(WinName::RecovErenergy);
    }
}

}  // namespace bellhop
