/*
 * Converts the box from art pixels to world units on reading, and places it around the node's
 * current position at each test.
 */
#include "ui/widgets/ZClickBox.h"

#include "engine/data/Element.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace bellhop {

void ZClickBox::Read(const Element& fields) {
    // The present value goes in as pixels, so the division restores it when the field is absent.
    center = fields.Get("center", center * kPixelsPerUnit) / kPixelsPerUnit;
    size = fields.Get("size", size * kPixelsPerUnit) / kPixelsPerUnit;
}

Rect ZClickBox::Bounds() const {
    return Rect::Around(node().Position() + center, size);
}

bool ZClickBox::CheckClick(Vec2 clickWorldPos) const {
    const auto [min, max] = Bounds();
    return min.x < clickWorldPos.x && clickWorldPos.x < max.x && min.y < clickWorldPos.y && clickWorldPos.y < max.y;
}

}  // namespace bellhop
