#pragma once

namespace bellhop {

class Actor;

/// The base of the controllers that an actor owns.
class ActorControl {
public:
    virtual ~ActorControl() = default;

    virtual void Init(Actor& actor) { owner_ = &actor; }
    virtual void Recycle() {}

protected:
    Actor* owner_ = nullptr;
};

}  // namespace bellhop
