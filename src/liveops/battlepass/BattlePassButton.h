#pragma once

#include "hub/feature/FeatureButton.h"

namespace bellhop {

/// The battle pass's button in the hub: it counts the season down and catches the points of a victory.
class BattlePassButton : public FullScreenButton {
public:
    explicit BattlePassButton(FunctionOpenCheck& owner);

    bool Open() const override;
    void Refresh() override;
    float OverTime() const override;
    void OnAutoOpenEnd() override;
};

}  // namespace bellhop
