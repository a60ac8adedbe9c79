#pragma once

#include "hub/feature/FeatureButton.h"
#include "hub/feature/FunctionOpenCheck.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "ui/window/WinName.h"

namespace bellhop {

/// The win streak's button in the hub, which counts down to midnight.
class WinStreakButton : public PopUpButton {
public:
    explicit WinStreakButton(FunctionOpenCheck& owner) : PopUpButton(owner, WinName::WinStreak) {}

    bool Open() const override { return WinStreakComponent::Instance().OpenStatus(); }
    void Refresh() override { button.StartCountdown(); }
    float OverTime() const override { return static_cast<float>(WinStreakComponent::Instance().GetOverTime()); }
};

}  // namespace bellhop
