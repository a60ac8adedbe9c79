#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// Makes the toggles below its node exclusive, as tabs are: a tap switches one on and the others off.
class ToggleGroup : public Component {};

/// A switch that a tap flips. It shows one child while it is on, and may show another while it is off.
class Toggle : public Component, public PressHandler {
public:
    void Read(const Element& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return isOn_; }
    /// A change raises onValueChanged, unless `notify` is false.
    void SetOn(bool on, bool notify = true);

    Signal<bool> onValueChanged;
    bool interactable = true;

protected:
    void OnCreate() override;

private:
    void ShowState();

    bool isOn_ = false;
    Node* whenOn_ = nullptr;
    Node* whenOff_ = nullptr;
};

}  // namespace bellhop
