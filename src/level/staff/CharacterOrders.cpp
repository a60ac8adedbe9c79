// The order queue of Character, its work and its refusals.

#include <algorithm>

#include "engine/scene/Node.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "level/entity/AniName.h"
#include "level/installation/Lodging.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "level/staff/CharacterTip.h"
#include "level/stop/AttachControl.h"

namespace bellhop {
namespace {

constexpr float kRefusalSeconds = 0.5F;
constexpr float kOnStandDistance = 0.1F;

/// Whether a member of staff keeps a step away, to leave room for the guest or the chef.
bool KeepsDistanceAt(const AttachControl& stop) {
    const Lodging* lodging = stop.InstallationAs<Lodging>();
    return stop.attachType == OrderType::Kitchen || (lodging && lodging->roomStatus == RoomStatus::Wait);
}

// Clean is judged by the state of the lodging, not by the kind of stop, so a clean room is no
// cleaning order.
bool IsOrderOfKind(const AttachControl& stop, OrderType kind) {
    if (kind != OrderType::Clean) {
        return stop.attachType == kind;
    }
    const Lodging* lodging = stop.InstallationAs<Lodging>();
    return lodging && lodging->IsDirty();
}

}  // namespace

void Character::AddMoveEvent(AttachControl& attach) {
    orderList_.emplace_back(&attach);
    // The stop is already in the queue, so the third order gets number 3. A stop may be queued
    // more than once.
    attach.AddNumber(GetOrderNum());
    SoundMgr::Instance().PlaySound(Sound::Button);
    // While the character is busy the order just waits; DoNextOrder picks it up later.
    if (behaviorStatus == BehaviorStatus::Idle) {
        Move();
    }
}

AttachControl* Character::GetAttachControl() const {
    return orderList_.empty() ? nullptr : orderList_.front().Get();
}

// Makes the head of the queue the current target but leaves it queued; it goes only through
// CancelOrder or AutoSkipSameOrder.
void Character::Move() {
    curTargetAttach = GetAttachControl();
    if (!curTargetAttach || !gameObject) {
        return;
    }
    const int stand = curTargetAttach->GetPosIndex(actorType);
    // The index alone is not enough: the character must also stand within reach of the point, or
    // it walks there normally. If it is there already, the arrival is reported at once.
    if (stand == curPosIndex &&
        Distance(gameObject->Position(), LevelMgr::Instance().GetPosByIndex(stand)) < kOnStandDistance) {
        StopMove();
        OnArrived();
        return;
    }
    Move(stand, KeepsDistanceAt(*curTargetAttach));
    speedEffect_.SetMoving(true);
}

void Character::OnArrived() {
    behaviorStatus = BehaviorStatus::Idle;
    speedEffect_.SetMoving(false);
}

void Character::DoNextOrder() {
    // Make covers work as well as the pause after a refusal. ShowHand and AutoSkipSameOrder set
    // Idle before the queue can go on.
    if (behaviorStatus == BehaviorStatus::Make) {
        return;
    }
    HideTip();
    if (!orderList_.empty()) {
        Move();
        return;
    }
    behaviorStatus = BehaviorStatus::Idle;
    PlayAni(AniName::idle);
}

void Character::CancelOrder(OrderType canelorder, bool first) {
    if (orderList_.empty()) {
        return;
    }
    if (first) {
        RemoveHeadOrder();
    } else {
        RemoveOrdersOfKind(canelorder);
    }
}

// Needs a queue that is not empty. Each stop is told its old place, 1 for the head, so this has to
// happen before the erase; StopHeadingFor also still needs the head.
void Character::RemoveHeadOrder() {
    int position = 0;
    for (const Weak<AttachControl>& stop : orderList_) {
        stop->DuceNumber(++position);
    }
    StopHeadingFor(GetAttachControl());
    orderList_.erase(orderList_.begin());
}

void Character::RemoveOrdersOfKind(OrderType kind) {
    if (IsOrderOfKind(*GetAttachControl(), kind)) {
        StopHeadingFor(GetAttachControl());
    }
    // All numbers are withdrawn and given out anew, since gaps can arise anywhere. From kitchen,
    // check-in, kitchen, removing Kitchen leaves check-in, which becomes number 1.
    for (const Weak<AttachControl>& stop : orderList_) {
        stop->RestOrderNum();
        if (IsOrderOfKind(*stop, kind)) {
            stop->HideOrderNum(true);
        }
    }
    std::erase_if(orderList_, [kind](const Weak<AttachControl>& stop) { return IsOrderOfKind(*stop, kind); });
    int position = 0;
    for (const Weak<AttachControl>& stop : orderList_) {
        stop->AddNumber(++position);
    }
}

// Ends the walk or work only if it concerns this stop. The next order is not started here; that is
// left to a later DoNextOrder().
void Character::StopHeadingFor(const AttachControl* stop) {
    if (curTargetAttach == stop) {
        behaviorStatus = BehaviorStatus::Idle;
        StopMove();
        speedEffect_.SetMoving(false);
    }
}

void Character::DoWork() {
    SoundMgr::Instance().PlaySound(Sound::Work);
    PlayAni(AniName::doing);
    HideHand();
    // Holds back the queue until ShowHand ends the work.
    behaviorStatus = BehaviorStatus::Make;
}

void Character::ShowNotItem(int needId, OrderType orderType) {
    Refuse(CharacterTipType::NoItem, needId, orderType);
}

void Character::ShowNoHander() {
    Refuse(CharacterTipType::NoHand, 0, OrderType::Other);
}

void Character::ShowMakeTip() {
    Refuse(CharacterTipType::Makeing, 0, OrderType::Other);
}

void Character::Refuse(CharacterTipType reason, int needId, OrderType orderType) {
    SoundMgr::Instance().PlaySound(Sound::MissingItem);
    // Borrows the work status so that taps during the pause are queued but start no walk. The
    // timer lifts it, and DoNextOrder then hides the tip.
    behaviorStatus = BehaviorStatus::Make;
    PlayAni(AniName::nohave);
    characterTip_->Show(reason, needId, orderType);
    aniTimer_ = AddTimer(kRefusalSeconds, {this, &Character::AutoSkipSameOrder});
}

void Character::AutoSkipSameOrder() {
    behaviorStatus = BehaviorStatus::Idle;
    // Drops the refused order and those directly behind it at the same stand, which would be tried
    // again on the spot. On stand 4, a queue for stands 4, 4, 7 goes on with 7; in 4, 7, 4 the
    // last one stays.
    while (GetAttachControl() && GetAttachControl()->GetPosIndex(actorType) == curPosIndex) {
        RemoveHeadOrder();
    }
    DoNextOrder();
}

}  // namespace bellhop
