#pragma once

#include "engine/core/Weak.h"

namespace bellhop {

class Node;
class SpriteRenderer;

/// A place that shows one item that a guest has dropped off. Until Init it shows nothing.
class DropOffShow {
public:
    /// Takes over a node with a sprite renderer, and hides it. Throws ContentError.
    void Init(Node& root);

    /// With `half` the item is only announced: it has yet to be brought here.
    void Show(int id, bool half);
    void Hide();

    bool HasShow() const;
    bool HasHalfShow() const { return halfShow_; }

    /// 0 while nothing is shown.
    int GetShowId() const { return HasShow() ? curId_ : 0; }

private:
    Weak<SpriteRenderer> itemRoot_;
    int curId_ = 0;
    bool halfShow_ = false;
};

}  // namespace bellhop
