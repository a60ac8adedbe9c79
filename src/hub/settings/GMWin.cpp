/*
 * Wires a test window that grants items, jumps to a level, wins the running fight and switches
 * ads. The input fields are read through NumberIn at the moment of the click, and a field that
 * holds no number makes its button do nothing.
 */
#include "hub/settings/GMWin.h"

#include "engine/controls/InputField.h"
#include "engine/controls/Toggle.h"
#include "engine/core/Strings.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "shop/ads/AdMgr.h"

namespace bellhop {

namespace {

void WinRunningLevel() {
    // Outside a running fight the button has no effect.
    if (FightLogic& fight = FightLogic::Instance(); fight.Fighting()) {
        fight.OnVictory();
    }
}

}  // namespace

void GMWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindClose();
    BindButton("content/btnSkipLevel", {this, &GMWin::OnClickSkipLevel});
    BindButton("content/btnAddGold", {this, [this] { Grant(ItemId::Gold, "content/inputGold"); }});
    BindButton("content/btnAddGot", {this, [this] { Grant(ItemId::Diamond, "content/inputGot"); }});
    // The item's id is typed too, so it is read inside the lambda, on each click and not once at
    // binding.
    BindButton("content/btnAddItem",
               {this, [this] { Grant(NumberIn("content/inputItemId"), "content/inputItemNum"); }});
    BindButton("content/btnSkipCurLevel", {this, &WinRunningLevel});
    Widget<Toggle>("content/tglAdOpen")->onValueChanged.Add({this, [](bool on) { AdMgr::Instance().Open = on; }});
}

void GMWin::OnShow() {
    WindowBase::OnShow();
    // The toggle takes the current setting each time the window shows.
    Widget<Toggle>("content/tglAdOpen")->SetOn(AdMgr::Instance().Open, false);
}

std::optional<int> GMWin::NumberIn(std::string_view input) const {
    return ParseNumber<int>(Widget<InputField>(input)->Text());
}

void GMWin::Grant(std::optional<int> itemId, std::string_view amountInput) const {
    const std::optional<int> amount = NumberIn(amountInput);
    // The item must also exist in the table; an unknown id grants nothing.
    if (itemId && amount && ItemConfMgr::Instance().GetModel(*itemId)) {
        ItemComponent::Instance().AddItemNum(*itemId, *amount);
    }
}

void GMWin::OnClickSkipLevel() {
    const std::optional<int> hotel = NumberIn("content/inputChapter");
    const std::optional<int> level = NumberIn("content/inputLevel");
    // Both numbers are needed: a hotel without a level skips nothing.
    if (hotel && level) {
        LevelCompontents::Instance().GmSkipLevel(*hotel, *level);
    }
}

}  // namespace bellhop
