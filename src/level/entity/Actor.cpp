/*
 * Gives an actor its body in the scene and moves it between stands. The scene object arrives
 * asynchronously, so until OnResLoaded has run, the methods that need it or its walker do nothing
 * or return a default. Walking is left to MoveControl, with paths from LevelMgr, and animation to
 * `aniCtl`. Recycle hides the object and Reactivate shows it again, which spares a second load.
 */
#include "level/entity/Actor.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/world/SortingGroup.h"
#include "framework/resources/ResMgr.h"
#include "level/config/HotelConfigHepler.h"
#include "level/entity/AniName.h"
#include "level/scene/LevelMgr.h"
#include "level/stand/MoveControl.h"

namespace bellhop {
namespace {

// Reuses a component that the object already has, so that it never gets a second one here.
template <class T>
T& GetOrAdd(Node& node) {
    T* component = node.Get<T>();
    return component ? *component : node.Add<T>();
}

}  // namespace

void Actor::OnPause() {
    Entity::OnPause();
    PauseMove();
    PauseAni();
}

void Actor::OnResume() {
    Entity::OnResume();
    ResumeMove();
    ResumeAni();
}

void Actor::LoadRes(std::string_view resPath) {
    isLoaded = false;
    isDestroyed = false;
    // The callback is tied to this actor's life, so a recycled one is not reached. If no object
    // comes, `isLoaded` stays false.
    ResMgr::Instance().InstantiateAsync(std::string(resPath), {this, [this](Node* obj) {
                                                                   if (obj) {
                                                                       OnResLoaded(*obj);
                                                                   }
                                                               }});
}

void Actor::OnResLoaded(Node& obj) {
    gameObject = &obj;
    isLoaded = true;
    sortingGroup_ = &GetOrAdd<SortingGroup>(obj);
    moveCtl = &GetOrAdd<MoveControl>(obj);
    // The walker must be set up before ChangePos resets it, and the scale must be known before
    // ChangePos turns the actor. The skeleton comes last, after its controller is ready.
    moveCtl->Init(*this);
    ChangeScale();
    ChangePos();
    aniCtl.Init(*this);
    ReLoadSpine(GetSpinePath());
}

void Actor::ChangeScale() {
    scale = HotelConfigHepler::Instance().GetCharacterScale(actorType);
    Face(StandDir::Left);
}

void Actor::OnReLoad() {
    ReLoadShineConf();
    PlayAni(curAniName);
}

void Actor::ReLoadSpine(const std::string& path) {
    // Asking for the skeleton already worn loads nothing, and OnReLoad does not run.
    if (path != curSpinePath) {
        curSpinePath = path;
        aniCtl.ReLoadSpine(path, {this, &Actor::OnReLoad});
    }
}

void Actor::Move(int tIndex, bool stopShort, Action arrivedback, bool playMoveAni) {
    if (!moveCtl) {
        return;
    }
    // The path starts at `curPosIndex`, the stand last reached. A caller's own callback replaces
    // OnArrived, so the idle animation is then up to the caller.
    moveCtl->Move(LevelMgr::Instance().GetMovePosList(curPosIndex, tIndex),
                  arrivedback ? std::move(arrivedback) : Action(this, &Actor::OnArrived), stopShort);
    behaviorStatus = BehaviorStatus::Move;
    // An actor that already walks keeps its animation running instead of starting it over.
    if (curAniName != AniName::walk && playMoveAni && !keepAniMove) {
        PlayAni(AniName::walk, {}, true);
    }
}

void Actor::StopMove() {
    if (moveCtl) {
        moveCtl->Stop();
    }
}

void Actor::PauseMove() {
    if (moveCtl) {
        moveCtl->Pause();
    }
}

void Actor::ResumeMove() {
    if (moveCtl) {
        moveCtl->Resume();
    }
}

void Actor::OnArrived() {
    PlayAni(AniName::idle, {}, true);
}

int Actor::GetTargetIndex() const {
    return moveCtl ? moveCtl->GetTargetIndex() : MoveControl::kNoStand;
}

void Actor::ChangePos() {
    // Before loading, only the index is kept; OnResLoaded calls this again and places the actor
    // there.
    if (!gameObject) {
        return;
    }
    const StandPosData& stand = LevelMgr::Instance().GetPosData(curPosIndex);
    gameObject->SetPosition(stand.selfVec);
    Face(stand.dir);
    ChangeSortOrder(stand.renderOrder, false);
    if (moveCtl) {
        moveCtl->ResetToIndex();
    }
}

void Actor::PlaceOn(int standIndex) {
    ChangePosIndex(standIndex);
    ChangePos();
}

void Actor::Face(StandDir dir) {
    if (gameObject && dir != StandDir::None) {
        // A negative x scale mirrors the art: at scale 0.8, facing right gives (-0.8, 0.8).
        gameObject->SetScale({dir == StandDir::Left ? scale : -scale, scale});
    }
}

void Actor::ChangeSortOrder(int posOrder, bool ignorBase) {
    if (sortingGroup_) {
        // With a base of 100, stand order 5 becomes 105, or stays 5 when the base is ignored.
        sortingGroup_->order = ignorBase ? posOrder : posOrder + baseSortOrder;
    }
}

int Actor::GetSortOrder() const {
    return sortingGroup_ ? sortingGroup_->order : 0;
}

void Actor::Recycle() {
    // Set even when there is no scene object yet.
    isDestroyed = true;
    if (!gameObject) {
        return;
    }
    if (moveCtl) {
        moveCtl->Recycle();
    }
    aniCtl.Recycle();
    // Without this, an actor recycled in mid-walk would seem to be walking already, and its next
    // Move would not start the animation.
    curAniName.clear();
    gameObject->SetActive(false);
}

// On false nothing has changed, and LoadRes has to follow. On true the actor is visible again, but
// this method itself neither places it nor starts an animation.
bool Actor::Reactivate() {
    if (!gameObject) {
        return false;
    }
    isDestroyed = false;
    // The pool has started a new life for this actor, which its walker does not know yet.
    if (moveCtl) {
        moveCtl->Init(*this);
    }
    gameObject->SetActive(true);
    return true;
}

}  // namespace bellhop
