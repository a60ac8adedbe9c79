/*
 * Fills the settings that graphics share from an element's named fields.
 */
#include "engine/scene/Graphic.h"

#include "engine/data/Element.h"

namespace bellhop {

void Graphic::Read(const Element& fields) {
    fields.Read("color", color);
    fields.Read("order", order);
    fields.Read("touchable", touchable);
}

}  // namespace bellhop
