#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// Turns a tap on its node's rectangle into a click.
class Button : public Component, public PressHandler {
public:
    void Read(const Element& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
    /// While false the button still stops touches, but does nothing.
    bool interactable = true;
};

}  // namespace bellhop
