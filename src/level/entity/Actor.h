#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vec2.h"
#include "level/config/ActorType.h"
#include "level/entity/BehaviorStatus.h"
#include "level/entity/Entity.h"
#include "level/stand/StandPosData.h"

namespace bellhop {

class MoveControl;
class SortingGroup;

/// An entity that stands on, and walks between, a hotel's stands. Its art faces left.
class Actor : public Entity {
public:
    explicit Actor(ActorType type) : actorType(type) {}

    void OnPause() override;
    void OnResume() override;

    /// Starts instantiating the actor's prefab; OnResLoaded follows once it is there.
    void LoadRes(std::string_view resPath);
    virtual void OnResLoaded(Node& obj);

    /// Takes the current hotel's size for this kind of actor.
    virtual void ChangeScale();

    /// Re-reads the animation names of the skeleton that is worn.
    virtual void ReLoadShineConf() {}

    /// Runs once new skeleton data is in place.
    virtual void OnReLoad();

    const std::string& GetCurSpineName() const { return curSpinePath; }

    /// The address of the skeleton that the actor ought to wear.
    virtual std::string GetSpinePath() { return curSpinePath; }
    virtual void ReLoadSpine(const std::string& path);

    /// World units a second.
    virtual float GetSpeed() const { return speed * guideAddSpeed; }

    /// Walks to a stand, or with `stopShort` to one unit before it. Without `arrivedback`, OnArrived is called there.
    virtual void Move(int tIndex, bool stopShort = false, Action arrivedback = {}, bool playMoveAni = true);
    void StopMove();
    void PauseMove();
    void ResumeMove();
    virtual void OnArrived();

    /// The last stand of the current or the finished walk; -1 when there is none.
    int GetTargetIndex() const;
    bool IsWalking() const { return behaviorStatus == BehaviorStatus::Move; }

    void ChangePosIndex(int tindex) { curPosIndex = tindex; }

    /// Puts the actor on the stand `curPosIndex`.
    void ChangePos();

    /// Puts the actor straight on a stand.
    void PlaceOn(int standIndex);

    void Face(StandDir dir);
    void ChangeSortOrder(int posOrder, bool ignorBase);
    int GetSortOrder() const;

    /// Takes the actor out of the scene and keeps its scene object for the next use.
    virtual void Recycle();

    /// The actor's patience has run out.
    virtual void OnAngry() {}

    const ActorType actorType;
    float speed = 0;
    float scale = 1;
    /// Added to a stand's draw order while walking.
    int baseSortOrder = 0;
    /// The stand last reached.
    int curPosIndex = 0;
    BehaviorStatus behaviorStatus = BehaviorStatus::Idle;
    std::string curSpinePath;
    bool isLoaded = false;
    bool isDestroyed = false;
    /// Walks without switching to the walk animation.
    bool keepAniMove = false;
    Weak<MoveControl> moveCtl;

protected:
    /// Brings back the scene object of a recycled actor; false when there is none and one has to be loaded.
    bool Reactivate();

private:
    Weak<SortingGroup> sortingGroup_;
};

}  // namespace bellhop
