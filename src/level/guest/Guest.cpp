/*
 * Carries a guest object through its visits: set-up, pauses and return for reuse. ReBuild resets
 * the state, then either revives the old scene object or loads the prefab, and both ways meet in
 * OnLoaded. From there RuChange brings the guest in, at once or, in a paused level, through
 * LoadBackWhenPause.
 */
#include "level/guest/Guest.h"

#include "engine/scene/Node.h"
#include "level/config/GuestOrderConf.h"
#include "level/config/HotelConfigHepler.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/GuestPatience.h"
#include "level/installation/Lodging.h"
#include "level/stop/AttachControl.h"
#include "level/vehicle/PrivateCar.h"

namespace bellhop {

void Guest::ReBuild(const GuestOrderConf& row) {
    // ResetData reads the order counts and the first stop from this row, so it must be set first.
    orderData_ = &row;
    ResetData();
    if (!Reactivate()) {
        curSpinePath = kPrefabSkeleton;
        ReLoadShineConf();
        LoadRes("Assets/Prefabs/Actor/Guest.prefab");
        // OnResLoaded carries on from here when the prefab has arrived.
        return;
    }
    ChangeScale();
    ReLoadSpine(GetSpinePath());
    OnLoaded();
}

void Guest::ResetData() {
    leaved_ = false;
    needLeave_ = false;
    loadBack_ = false;
    badType_ = WaitType::Green;
    curWaitType_ = WaitType::Green;
    orderCount_ = orderData_->totalOrder;
    selfOrderCount_ = orderData_->SelfTotalOrder();
    pathIndex_ = 0;
    curOrderType_ = FirstStop();
    curNeedId = 0;
    curPosIndex = 0;
    behaviorStatus = BehaviorStatus::Idle;
    speed = HotelConfigHepler::Instance().GetMoveSpeed(ActorType::Guest);
    ChangeGuideSpeed(1);
    ResumeTime();
}

void Guest::OnResLoaded(Node& obj) {
    Actor::OnResLoaded(obj);
    patience_ = obj.Require<GuestPatience>("GuestPatience");
    // The guest was sent away while its prefab was loading, so it is recycled without ever
    // entering.
    if (needLeave_) {
        Recycle();
    } else {
        OnLoaded();
    }
}

void Guest::OnLoaded() {
    patience_->Init(*this);
    baseSortOrder = id;
    ChangePos();
    gameObject->name = std::to_string(id);
    ShowBody(true);
    if (FightLogic::Instance().Pause()) {
        // Marks the entrance as still owed, since a guest must not start walking in a paused
        // level.
        loadBack_ = true;
    } else {
        RuChange();
    }
}

void Guest::LoadBackWhenPause() {
    RuChange();
}

void Guest::RestTimer() {
    orderTimer_.Reset();
    aniBackTimer_.Reset();
}

void Guest::OnPause() {
    // A guest on its way out ignores pauses, and OnResume skips it to match.
    if (!leaved_) {
        Actor::OnPause();
    }
}

void Guest::OnResume() {
    if (!leaved_) {
        Actor::OnResume();
    }
}

void Guest::PauseTime() {
    orderTimer_.Pause();
    aniBackTimer_.Pause();
    if (patience_) {
        patience_->Pause();
    }
}

void Guest::ResumeTime() {
    orderTimer_.Resume();
    aniBackTimer_.Resume();
    // Null on a first visit, when ResetData calls this before the prefab has loaded.
    if (patience_) {
        patience_->Resume();
    }
}

void Guest::Recycle() {
    EntityMgr& entities = EntityMgr::Instance();
    if (PrivateCar* car = entities.GetGuestCar(*this)) {
        car->Recycle();
    }
    leaved_ = true;
    RestTimer();
    HideNeed(false);
    LeaveQueue();
    targetAttach = nullptr;
    ForgetLodging();
    DropAllItems();
    Actor::Recycle();
    // Comes last, after the guest has let go of its car, timers, queue, lodging and items, so that
    // nothing of this visit reaches the next.
    entities.RecycleGuest(*this);
}

}  // namespace bellhop
