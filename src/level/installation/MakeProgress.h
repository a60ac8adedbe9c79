#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Tracked.h"
#include "engine/core/Weak.h"

namespace bellhop {

class Node;
class SpriteRenderer;

/// The clock over an installation at work. It stands still while the level is paused.
class MakeProgress : public Tracked {
public:
    /// `clock` has the children "bg" and "progress"; without one, time is counted unseen. Throws ContentError.
    void Init(Node* clock, Action onEnd = {});

    /// Starts counting down, unless the clock is shown already. It stays shown at the end, until Hide.
    void Show(float time);
    void Hide();

    /// Multiplies the time that is left.
    void ChangeSpeed(float rate) { curTime_ *= rate; }

    void Pause() { pause_ = true; }
    void Resume() { pause_ = false; }

private:
    void UpdateProgress();

    Weak<Node> clock_;
    Weak<SpriteRenderer> spBg_;
    Weak<SpriteRenderer> spProgress_;
    Action onEnd_;
    float totalTime_ = 0;
    float curTime_ = 0;
    bool showed_ = false;
    bool pause_ = false;
};

}  // namespace bellhop
