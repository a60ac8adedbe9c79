#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Tracked.h"
#include "engine/core/Weak.h"

namespace bellhop {

class Node;
class SpineAniHandle;

/// At most one instance of an effect prefab, borrowed from the pool. One that arrives after Hide goes straight back.
class PooledEffect : public Tracked {
public:
    /// `play` gets the effect's skeleton once it is there. Does nothing while an effect is shown or on its way.
    void Show(std::string_view address, Node& parent, Callback<SpineAniHandle&> play);
    void Hide();

private:
    void OnLoaded(Node* instance);

    Weak<Node> instance_;
    Callback<SpineAniHandle&> play_;
    bool wanted_ = false;
};

}  // namespace bellhop
