#pragma once

#include "framework/events/EvtName.h"
#include "hub/feature/FeatureButton.h"
#include "hub/feature/FunctionOpenCheck.h"
#include "liveops/sign/SignComponent.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WinName.h"

namespace bellhop {

/// The hub's button of the sign-in, by which the calendar opens again once the day is signed.
class SignButton : public PopUpButton {
public:
    explicit SignButton(FunctionOpenCheck& owner) : PopUpButton(owner, WinName::Sign) {
        button.Listen(EvtName::SignSuccess, {this, &SignButton::ShowDot});
        SignComponent::Instance().onNewDay.Add({this, &SignButton::ShowDot});
    }

private:
    void ShowDot() { RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::Sign); }
};

}  // namespace bellhop
