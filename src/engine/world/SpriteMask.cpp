/*
 * Ties nodes to a rectangular mask through a MaskedBy link on each target. Cut reuses a link that
 * is already there, so a later mask replaces the earlier one, and Uncut empties the link but
 * leaves it in place.
 */
#include "engine/world/SpriteMask.h"

#include "engine/data/Element.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace bellhop {

void SpriteMask::Read(const Element& fields) {
    size = fields.Require<Vec2>("size");
}

void SpriteMask::Cut(Node& target) {
    MaskedBy* link = target.Get<MaskedBy>();
    (link ? *link : target.Add<MaskedBy>()).mask = this;
}

void SpriteMask::Uncut(Node& target) {
    if (MaskedBy* link = target.Get<MaskedBy>()) {
        link->mask = nullptr;
    }
}

Rect SpriteMask::WorldRect() const {
    return node().WorldTransform().Apply(Rect::Around({}, size / kPixelsPerUnit));
}

}  // namespace bellhop
