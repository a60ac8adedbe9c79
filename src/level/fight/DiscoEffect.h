#pragma once

#include "engine/core/Tracked.h"
#include "engine/core/Weak.h"
#include "framework/time/TimerData.h"

namespace bellhop {

class Node;

/// The party lights that the patience booster switches on for a moment.
class DiscoEffect : public Tracked {
public:
    void Show();
    void Hide();

    /// Gives the lights back to the pool.
    void Release();

private:
    void OnLoaded(Node* instance);
    void Play();

    Weak<Node> node_;
    TimerData hideTimer_;
};

}  // namespace bellhop
