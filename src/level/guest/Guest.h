#pragma once

#include <string>
#include <string_view>

#include "level/config/OrderType.h"
#include "level/config/WaitType.h"
#include "level/entity/Actor.h"

namespace bellhop {

class AttachControl;
class GuestPatience;
class Lodging;
struct GuestAniShineConf;
struct GuestOrderConf;

/// A visitor who follows an itinerary of stops, shows a need at each, and is served or loses patience.
/// The sections below are implemented in the files that they name.
class Guest : public Actor {
public:
    Guest() : Actor(ActorType::Guest) {}

    // Guest.cpp: creation, reuse and pauses.
    /// Starts a new visit, with the scene object of an earlier one if there is one.
    void ReBuild(const GuestOrderConf& row);
    void OnResLoaded(Node& obj) override;
    void LoadBackWhenPause() override;
    void ResetData() override;
    void RestTimer() override;
    void OnPause() override;
    void OnResume() override;
    void PauseTime() override;
    void ResumeTime() override;
    void Recycle() override;

    // GuestLook.cpp: skeleton, skin and animation names.
    std::string GetSpinePath() override;
    void ReLoadSpine(const std::string& path) override;
    void OnReLoad() override;
    void ReLoadShineConf() override;
    void GetAniName(AniRequest& ani) const override;
    void PlayAni(std::string_view aniName, Action done = {}, bool loop = false, int layer = 0) override;

    // GuestItinerary.cpp: from stop to stop.
    void OnArrived() override;

    /// The guest has reached the front of its queue (`first`) or a place further back.
    void OnArrivedAttach(bool first);
    void LeaveCurAttach();

    /// Puts the guest straight at that stop of its itinerary.
    void QuickMoveToAttach(OrderType kind);
    OrderType GetCurOrderType() const { return curOrderType_; }
    float GetCurMovePathDis() const;

    // GuestNeeds.cpp: wanting things.
    void ShowNeed(bool first);

    /// Fills in the bubble of a guest who has become the first in its queue.
    void WhenFrontLeaveShowNeed();
    bool HasNeed() const;
    void HideNeed(bool isSelf);

    /// Offers a room-service order; false when the guest is not ready for one.
    bool OnOrderIntervalEnd(int foodid);
    void ResumePatience();
    void ChangePatience(WaitType gear);
    void ChangeWaitType(WaitType gear) { curWaitType_ = gear; }
    WaitType CurWaitType() const { return curWaitType_; }

    /// The worst gear in which the guest has ended a stop.
    WaitType BadType() const { return badType_; }
    const GuestPatience* Patience() const;

    /// Whether the guest is in the bath and wants its own service rather than an item.
    bool WantsBathService() const;

    // GuestService.cpp: being served, or not.
    void OnGetItem();
    void OnSelfCheckIn(AttachControl& attach);
    void OnSelfCheckOut();
    void OnAngry() override;

    // GuestEffects.cpp: what the player sees of it.
    /// Takes the penalty for a long wait off a payment.
    void GetPatienceGold(int& gold) const;
    void ShowGold(int num);

    // GuestDeparture.cpp: the ways out.
    /// Sends the guest away, uncounted, because the level is over.
    void OnFail();

    /// Walks to a taxi's seat.
    void Boarding(int pos, Action back);

    /// Vanishes into a taxi that has no seats to walk to.
    void Boarding();

    /// Counts from 1 in each level.
    int id = 0;
    int curNeedId = 0;
    /// The stop being walked to or waited at.
    Weak<AttachControl> targetAttach;

private:
    enum class LeaveReason { Served, Angry, StayOver };
    enum class SelfNeedStatus { Arrived, Served, Angry };

    /// The skeleton that the prefab comes with.
    static constexpr std::string_view kPrefabSkeleton = "Assets/Arts/Spine/Guest/Afro_Fat/Afro_Fat_SkeletonData.asset";
    static constexpr int kTwoSeatStand = 63;
    static constexpr int kBathStand = 21;
    static constexpr int kBathEdgeStand = 31;

    void OnLoaded();

    void SetSkin(bool reload);
    void ShowBody(bool show);
    void PlayThen(std::string_view first, std::string_view next, bool loopNext = true);
    OrderType FirstStop() const;
    OrderType LastStop() const;

    void RuChange();
    void EnterStage();
    void MoveToAttach(OrderType kind);
    bool TargetStop(OrderType kind);
    void BindLodging(AttachControl& stop);
    void ArriveAtFront();
    void ArriveAtLodging();
    void ArriveAtDropOff();
    void DriveOffFromCarPark();
    void LeaveQueue();
    void MoveQueueUp();
    void VacateStop();

    int GetCurSelfNeedId() const;
    float GetCurSelfNeedInteval() const;
    int NeedAtStop() const;
    void InLodging();
    void InPreCheckIn();
    void OnWakeUp();
    void ShowRoomNeed();
    void InSelfNeedOrder(SelfNeedStatus status);
    bool ReactOnStage(SelfNeedStatus status);
    void Sing();
    void ShowSelfNeed();
    void StayUntilLevelEnd();

    bool HasAskedLodging() const;
    void DoSomeThingBeforeLeave(LeaveReason leavereson);
    void ReactToService();
    void ReceiveInLodging();
    void ReceiveInBath();
    void ReactToAnger();
    void GiveUpCheckIn();
    void GiveUpValet();
    /// Lowers the car park's barrier count that this guest's car raised when it stopped at the valet post, if it is
    /// standing there still.
    void ReleaseValetBarrier() const;
    void GiveUpInBath();
    void AfterAni(std::string_view aniName, Action next);

    void ShowLike();
    void ShowManzu();
    void SetItem();
    void HideItem();
    void DropAllItems();
    Node& ItemHolder(OrderType stop) const;
    bool NeedIsDroppedItem() const;

    void Leave(bool fail);
    void Leave(OrderType exit, bool fail);
    void HeadFor(OrderType exit);
    void OnLeaveBathHouse();
    void GetBackIntoCar();
    void ForgetLodging();
    void MarkLeft();

    const GuestOrderConf* orderData_ = nullptr;
    const GuestAniShineConf* shineConf_ = nullptr;
    Weak<GuestPatience> patience_;
    /// The room or table given at check-in, and its stop.
    Weak<Lodging> lodging_;
    Weak<AttachControl> roomAttach_;
    /// True from check-in until the guest has walked out of the room or away from the table.
    bool holdsLodging_ = false;
    int pathIndex_ = 0;
    OrderType curOrderType_ = OrderType::Other;
    /// Room-service orders and self needs that have not been shown yet.
    int orderCount_ = 0;
    int selfOrderCount_ = 0;
    WaitType curWaitType_ = WaitType::Green;
    WaitType badType_ = WaitType::Green;
    TimerData orderTimer_;
    TimerData aniBackTimer_;
    /// On the way out: no longer paused, refilled or counted.
    bool leaved_ = false;
    /// Sent away before the scene object had loaded.
    bool needLeave_ = false;
};

}  // namespace bellhop
