/*
 * Shows the gain of the last victory while the clip "get" plays, and hides the window when the
 * clip calls back. The pot changes at both ends: OnShow may fill it before the amount is read, and
 * OnHideAniComplate marks it as revealed.
 */
#include "shop/savingpot/SavingPotGetDiamondWin.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/presentation/SpineAniHandle.h"
#include "shop/savingpot/SavingPotComponent.h"

namespace bellhop {

void SavingPotGetDiamondWin::OnShow() {
    WindowBase::OnShow();
    SoundMgr::Instance().PlaySound(Sound::SavingPot);
    SavingPotComponent& pot = SavingPotComponent::Instance();
    // A pot that opened at the start of play has had no victory to fill it.
    if (pot.GetAddDiamonNum() == 0 && pot.IsFirstOpen()) {
        pot.AddDiamon();
    }
    Widget<Label>("content/amount/txtNum")->SetText(fmt::format("+{}", pot.GetAddDiamonNum()));
    Widget<SpineAniHandle>("content/pig")->PlayAniByName("get", false, {this, [this] { Hide(); }});
}

void SavingPotGetDiamondWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // Cleared before the event goes out: OnDisplay is false while this flag is set, so a listener
    // asking it would still find the pot hidden.
    SavingPotComponent::Instance().SetFirstOpen(false);
    EvtManager::Instance().DispatchEvent(EvtName::OnSavingPotUnlock);
}

}  // namespace bellhop
