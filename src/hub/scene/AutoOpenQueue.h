#pragma once

#include <cstddef>

#include "engine/core/Tracked.h"

namespace bellhop {

/// The windows that open by themselves, one after the other, when the player arrives in the hub.
class AutoOpenQueue : public Tracked {
public:
    void StartAutoOpen();
    bool AutoOpening() const { return autoOpening_; }

    /// Opens no further window, and remembers how far it has come.
    void Stop() { autoOpening_ = false; }

    /// Makes the next start begin with the first window.
    void Rewind() { nextWinIndex_ = 0; }

private:
    void AutoPopEnd();

    std::size_t nextWinIndex_ = 0;
    bool autoOpening_ = false;
};

}  // namespace bellhop
