/*
 * Moves the monkey round a loop of stands: from 49 by 47 to 50 on the way down, then by 46 back to
 * 49. MoveDown and MoveUp start a trip, and OnArrived adds its second leg and changes the
 * animation. A trip down requested before the prefab has loaded is only remembered, and
 * OnResLoaded starts it.
 */
#include "level/installation/attraction/Monkey.h"

#include <utility>

#include "level/config/HotelConfigHepler.h"

namespace bellhop {
namespace {

constexpr int kRestingStand = 49;
constexpr int kWayDownStand = 47;
constexpr int kWorkingStand = 50;
constexpr int kWayUpStand = 46;

constexpr std::string_view kRestingAni = "stand";
constexpr std::string_view kClimbingAni = "move";
constexpr std::string_view kScrubbingAni = "stand-shower";

}  // namespace

Monkey::Monkey() : Actor(ActorType::Monkey) {
    curPosIndex = kRestingStand;
    speed = HotelConfigHepler::Instance().GetMoveSpeed(ActorType::Chef);
    LoadRes("Assets/Prefabs/Scenes/Level_14/Monkey.prefab");
}

void Monkey::OnResLoaded(Node& obj) {
    Actor::OnResLoaded(obj);
    Loop(kRestingAni);
    if (headingDown_) {
        // The action is passed by value, so MoveDown can store it back into the same member.
        MoveDown(onMoveDown_);
    }
}

void Monkey::MoveDown(Action showNeed) {
    onMoveDown_ = std::move(showNeed);
    headingDown_ = true;
    Loop(kClimbingAni);
    ClimbTo(kWayDownStand);
}

void Monkey::MoveUp() {
    // Dropped even when no climb up follows, so a late arrival at the tub shows no need.
    onMoveDown_ = nullptr;
    // A second call finds the flag cleared and does not restart the climb.
    if (std::exchange(headingDown_, false)) {
        ClimbTo(kWayUpStand);
    }
}

void Monkey::ClimbTo(int stand) {
    if (isLoaded) {
        Move(stand, false, {}, false);
    }
}

void Monkey::OnArrived() {
    switch (curPosIndex) {
        case kWayDownStand:
            ClimbTo(kWorkingStand);
            Loop(kScrubbingAni);
            break;
        case kWorkingStand:
            onMoveDown_.CallOnce();
            break;
        case kWayUpStand:
            ClimbTo(kRestingStand);
            Loop(kClimbingAni);
            break;
        case kRestingStand:
            Loop(kRestingAni);
            break;
        default:
            break;
    }
}

void Monkey::ResetData() {
    onMoveDown_ = nullptr;
    ResumeAni();
    ResumeMove();
}

}  // namespace bellhop
