#pragma once

#include "hub/feature/FeatureButton.h"
#include "liveops/comeback/ComeBackCompontent.h"
#include "ui/window/WinName.h"

namespace bellhop {

/// The come-back event's button in the hub, which is there for as long as one of its rewards is.
class ComeBackButton : public PopUpButton {
public:
    explicit ComeBackButton(FunctionOpenCheck& owner) : PopUpButton(owner, WinName::ComeBackPassLevel) {}

    bool Open() const override { return ComeBackCompontent::Instance().IsOpen(); }
};

}  // namespace bellhop
