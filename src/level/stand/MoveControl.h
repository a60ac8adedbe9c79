#pragma once

#include <cstddef>

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "engine/scene/Component.h"
#include "level/stand/StandPosData.h"

namespace bellhop {

class Actor;

/// Walks an actor along a path of stands, one straight leg at a time.
class MoveControl : public Component {
public:
    static constexpr int kNoStand = -1;

    void Init(Actor& actor);

    /// Replaces the current walk, whose callback is dropped. With `stopShort` the actor halts one unit before the end.
    void Move(StandPath path, Action back, bool stopShort);

    /// Halts where the actor is, remembering that it may be between two stands.
    void Stop();
    void Recycle();

    /// For an actor that has been put straight on a stand.
    void ResetToIndex() { toIndex_ = kNoStand; }

    void Pause() { pause_ = true; }
    void Resume() { pause_ = false; }

    /// The last stand of the current or the finished walk; kNoStand after Stop.
    int GetTargetIndex() const { return path_.empty() ? kNoStand : path_.back().index; }

    /// The distance still to walk; 0 once the last leg has begun.
    float GetPathDis() const;

private:
    void Update() override;
    bool MustTurnBack() const;
    bool OnLastLeg() const { return moveIndex_ + 1 == path_.size(); }
    void StartLeg(std::size_t index);
    void EndLeg();

    Weak<Actor> owner_;
    StandPath path_;
    Action arriveBack_;
    std::size_t moveIndex_ = 0;
    Vec2 legEnd_;
    /// The stand that the actor is heading for; kNoStand while it is exactly on the one that it last reached.
    int toIndex_ = kNoStand;
    bool stopShort_ = false;
    bool move_ = false;
    bool pause_ = false;
};

}  // namespace bellhop
