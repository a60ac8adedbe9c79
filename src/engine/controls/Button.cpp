#include "engine/controls/Button.h"

#include "engine/data/Element.h"

namespace bellhop {

void Button::Read(const Element& fields) {
    fields.Read("interactable", interactable);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) {
        onClick.Emit();
    }
}

}  // namespace bellhop
