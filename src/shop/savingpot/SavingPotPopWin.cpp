#include "shop/savingpot/SavingPotPopWin.h"

#include "engine/ui/Label.h"
#include "framework/time/TimeUtils.h"
#include "shop/savingpot/SavingPotComponent.h"

namespace bellhop {

void SavingPotPopWin::CacheComponent() {
    // Leaves out the base binding, so that it has no clips and shows and hides at once.
    BindClose();
}

void SavingPotPopWin::OnShow() {
    WindowBase::OnShow();
    AddSecondsUpdateTimer();
}

void SavingPotPopWin::SecondsUpdate() {
    const int seconds = SavingPotComponent::Instance().GetSavingPotOverTime();
    Widget<Label>("content/time/txtTime")->SetText(TimeUtils::ConvertTime(static_cast<float>(seconds)) + "后结束");
    if (seconds <= 0) {
        Hide();
    }
}

}  // namespace bellhop
