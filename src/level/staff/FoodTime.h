#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Tracked.h"
#include "engine/core/Weak.h"

namespace bellhop {

class Node;
class SpriteRenderer;

/// The clock that counts down until a dish spoils.
class FoodTime : public Tracked {
public:
    /// Takes over a clock with the children "bg" and "progress". With `root` the clock keeps turning the same way
    /// whichever way that node faces.
    void Init(Node& clock, Node* root = nullptr);
    bool Loaded() const;

    /// Starts the countdown; one that is running only takes the new action.
    void Show(float time, Action action);
    void Hide();

    void Pause() { pause_ = true; }
    void Resume() { pause_ = false; }

    /// Seconds left.
    float GetOverTime() const { return curTime_; }

    /// Shows or hides a running clock, which goes on counting either way.
    void Enable(bool enable);

    /// Stops the clock and releases its scene object.
    void Destory();

private:
    void UpdateProgress();
    void Draw();

    Weak<Node> clock_;
    Weak<Node> parent_;
    Weak<SpriteRenderer> spProgress_;
    Action endBack_;
    float totalTime_ = 0;
    float curTime_ = 0;
    bool showed_ = false;
    bool pause_ = false;
};

}  // namespace bellhop
