/*
 * Moves an actor along a path of stands, a leg per stand. Move picks the first leg, Update
 * advances towards legEnd_ each frame, and EndLeg applies the stand's settings and starts the next
 * leg or calls back. toIndex_ outlives Stop, so that the next Move knows whether the actor was
 * left between two stands.
 */
#include "level/stand/MoveControl.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "level/entity/Actor.h"
#include "level/stand/StandPosMap.h"

namespace bellhop {
namespace {

constexpr float kStopShortDistance = 1;
constexpr float kArrivalTolerance = 0.0001F;
/// An actor within this angle of a new path's first leg counts as being on it.
constexpr float kOnLegDegrees = 3;

float DegreesBetween(Vec2 a, Vec2 b) {
    // The cross and dot products give an angle from 0 to 180: (1, 0) and (0, 1) yield atan2(1, 0),
    // which is 90 degrees.
    const float radians = std::atan2(std::abs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y);
    return a == Vec2{} || b == Vec2{} ? 0 : radians * 180 / std::numbers::pi_v<float>;
}

void PlayStandAni(Actor& actor, const StandPosData& stand) {
    if (actor.actorType == ActorType::Waiter && !stand.waiterAni.empty()) {
        actor.PlayAni(stand.waiterAni);
    } else if (actor.actorType == ActorType::Guest && !stand.guestAni.empty()) {
        actor.PlayAni(stand.guestAni);
    }
}

}  // namespace

void MoveControl::Init(Actor& actor) {
    owner_ = &actor;
    Recycle();
}

void MoveControl::Move(StandPath path, Action back, bool stopShort) {
    path_ = std::move(path);
    arriveBack_ = std::move(back);
    stopShort_ = stopShort;
    // The path needs at least two stands. Index 0 sends the actor back to the start before the
    // first leg.
    StartLeg(MustTurnBack() ? 0 : 1);
}

bool MoveControl::MustTurnBack() const {
    if (toIndex_ == kNoStand || toIndex_ == path_[1].index) {
        return false;
    }
    const Vec2 start = path_[0].selfVec;
    // For a start at (0, 0) and a next stand at (4, 0), an actor at (2, 0) is 0 degrees off and
    // walks on; at (0, 2) it is 90 degrees off and returns first, rather than cutting across.
    return DegreesBetween(path_[1].selfVec - start, node().Position() - start) >= kOnLegDegrees;
}

void MoveControl::Stop() {
    arriveBack_ = nullptr;
    path_.clear();
    move_ = false;
}

void MoveControl::Recycle() {
    Stop();
    ResetToIndex();
    Resume();
}

float MoveControl::GetPathDis() const {
    if (path_.empty() || OnLastLeg()) {
        return 0;
    }
    // With stands at x = 0, 3 and 7 and the actor at 1 on the first leg, this is 2 + 4 = 6.
    return Distance(node().Position(), path_[moveIndex_].selfVec) +
           StandPosMap::GetPathDis(std::span(path_).subspan(moveIndex_));
}

void MoveControl::StartLeg(std::size_t index) {
    moveIndex_ = index;
    const StandPosData& stand = path_[index];
    toIndex_ = stand.index;
    const bool fromRight = node().Position().x > stand.selfVec.x;
    owner_->Face(fromRight ? StandDir::Left : StandDir::Right);
    legEnd_ = stand.selfVec;
    if (stopShort_ && OnLastLeg()) {
        // Coming from the right to a stand at x = 4, the actor halts at 5; from the left, at 3.
        legEnd_.x += fromRight ? kStopShortDistance : -kStopShortDistance;
    }
    move_ = true;
}

void MoveControl::Update() {
    if (!move_ || pause_ || !owner_) {
        return;
    }
    const Vec2 position = MoveTowards(node().Position(), legEnd_, owner_->GetSpeed() * Time::Delta());
    const bool arrived = Distance(position, legEnd_) <= kArrivalTolerance;
    // Snapping to the exact end keeps rounding errors from building up over the legs.
    node().SetPosition(arrived ? legEnd_ : position);
    if (arrived) {
        EndLeg();
    }
}

void MoveControl::EndLeg() {
    Actor& actor = *owner_;
    const StandPosData& stand = path_[moveIndex_];
    const bool last = OnLastLeg();
    // After stopping short the actor is beside the stand, not on it, so the next Move must still
    // check the way.
    toIndex_ = last && stopShort_ ? stand.index : kNoStand;
    actor.ChangePosIndex(stand.index);
    PlayStandAni(actor, stand);
    actor.Face(stand.dir);
    actor.ChangeSortOrder(stand.renderOrder, last);
    if (!last) {
        StartLeg(moveIndex_ + 1);
        return;
    }
    // All state is settled before the callback, which may call Move; clearing move_ afterwards
    // would halt that new walk.
    move_ = false;
    actor.behaviorStatus = BehaviorStatus::Idle;
    arriveBack_.CallOnce();
}

}  // namespace bellhop
