/*
 * Keeps a toggle's state and the visibility of its two nodes in step, and makes a toggle that goes
 * on switch off the others in its group.
 */
#include "engine/controls/Toggle.h"

#include "engine/data/Element.h"
#include "engine/scene/Node.h"

namespace bellhop {

void Toggle::Read(const Element& fields) {
    fields.Read("isOn", isOn_);
    fields.Read("interactable", interactable);
    whenOn_ = ReadNode(fields, "on");
    whenOff_ = ReadNode(fields, "off");
}

void Toggle::OnCreate() {
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable) {
        // In a group this always asks for on, so tapping the toggle that is on changes nothing.
        SetOn(!isOn_ || node().GetInParents<ToggleGroup>());
    }
}

void Toggle::SetOn(bool on, bool notify) {
    // Storing the state before the group loop makes the nested call on this same toggle return
    // here.
    if (on == std::exchange(isOn_, on)) {
        return;
    }
    if (const ToggleGroup* group = on ? node().GetInParents<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->node().GetAllBelow<Toggle>()) {
            other->SetOn(other == this, notify);
        }
    }
    ShowState();
    if (notify) {
        onValueChanged.Emit(on);
    }
}

void Toggle::ShowState() {
    if (whenOn_) {
        whenOn_->SetActive(isOn_);
    }
    if (whenOff_) {
        whenOff_->SetActive(!isOn_);
    }
}

}  // namespace bellhop
