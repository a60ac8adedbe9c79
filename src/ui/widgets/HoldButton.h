#pragma once

#include "ui/widgets/ZButton.h"

namespace bellhop {

/// A button that acts for as long as the finger is on it.
class HoldButton : public ZButton {
public:
    void OnPointerDown(const PointerEvent& event) override {
        ZButton::OnPointerDown(event);
        onHold.Emit(true);
    }
    void OnPointerUp(const PointerEvent& event) override {
        ZButton::OnPointerUp(event);
        onHold.Emit(false);
    }

    /// True at the press, false at its end.
    Signal<bool> onHold;

protected:
    void OnDisable() override {
        ZButton::OnDisable();
        onHold.Emit(false);
    }
};

}  // namespace bellhop
