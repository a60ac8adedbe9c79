#pragma once

#include "hub/feature/FeatureButton.h"
#include "ui/widgets/PrefabSlot.h"

namespace bellhop {

/// The league's button in the hub. It wears the day's target, counts down, and celebrates a victory's gains.
class LeagueButton : public FeatureButton {
public:
    using FeatureButton::FeatureButton;

    bool Open() const override;
    void OnClick() override;
    void Refresh() override;
    float OverTime() const override;
    void OnAutoOpenEnd() override;

private:
    PrefabSlot climbNote_;
};

}  // namespace bellhop
