#pragma once

#include <string>
#include <vector>

#include "engine/world/SpriteRenderer.h"

namespace bellhop {

/// A sprite of an installation that changes with an upgrade level.
class SRForLv : public SpriteRenderer {
public:
    /// Reads "sprites" and "of" besides the fields of a SpriteRenderer; see docs/installations.md.
    void Read(const Element& fields) override;

    /// Shows the sprite for the level of the installation that it belongs to, or of the product that it stands for.
    void Follow(int thingId, int thingLevel);

    /// Null when there is no sprite for that level.
    const Sprite* SpriteAt(int level) const;

    /// The row whose level it follows, when it is part of the installation `thingId`.
    int FollowedId(int thingId) const { return productId_ != 0 ? productId_ : thingId; }

private:
    std::vector<std::string> sprites_;
    int productId_ = 0;
};

}  // namespace bellhop
