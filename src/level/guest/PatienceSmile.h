#pragma once

#include "engine/core/Tracked.h"
#include "engine/core/Weak.h"

namespace bellhop {

class Node;

/// The smile on the bubble of a guest who checks out without ever having waited too long.
class PatienceSmile : public Tracked {
public:
    void Show(Node& anchor);
    void Hide();

    /// Lets the smile rise from the bubble and go to the level's target display.
    void Play();

private:
    enum class Wish { Hidden, Shown, Played };

    void OnLoaded(Node* obj);

    Weak<Node> smile_;
    /// What is to become of a smile that is still loading.
    Wish wish_ = Wish::Hidden;
};

}  // namespace bellhop
