#pragma once

#include "engine/core/Tracked.h"
#include "engine/core/Weak.h"

namespace bellhop {

class Node;
class SpineAniHandle;

/// The wings and the trail on a member of staff while the speed booster is in force.
class SpeedEffect : public Tracked {
public:
    void Show(Node& body);
    void Hide();
    void SetMoving(bool moving);

private:
    void OnLoaded(Node* obj);

    Weak<Node> quickSpeedEffect_;
    Weak<SpineAniHandle> moveTrail_;
    bool wanted_ = false;
};

}  // namespace bellhop
