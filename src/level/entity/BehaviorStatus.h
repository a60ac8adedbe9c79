#pragma once

namespace bellhop {

/// What an actor is doing.
enum class BehaviorStatus {
    Idle,
    Move,
    /// A guest shows a need and waits to be served.
    Wait,
    /// A member of staff works or shows a refusal; the order queue waits.
    Make,
    /// A guest is awake in a room, at a table or on a seat, and open for a room-service order.
    WakeUp,
};

}  // namespace bellhop
