// How Guest takes being served, and being kept waiting too long.

#include <algorithm>
#include <utility>

#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/tables/GlobalConfMgr.h"
#include "level/entity/AniName.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/Lodging.h"
#include "level/installation/parking/CarPack.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "level/stop/AttachControl.h"
#include "level/vehicle/PrivateCar.h"
#include "liveops/task/TaskComponent.h"

namespace bellhop {
namespace {

// How long a bath guest enjoys what it was handed before the visit goes on. ReceiveInBath uses
// this fixed time, where other reactions take a configured animation time through AfterAni.
constexpr float kEnjoyInBathSeconds = 2.8F;

void CountIfUnlocked(TargetTpye target) {
    LevelCompontents& level = LevelCompontents::Instance();
    if (level.TargetIsUnLock(target)) {
        level.ChangeTargetComplateNum(target);
    }
}

}  // namespace

void Guest::OnGetItem() {
    // The income is settled before the leaving reaction starts, since that reaction may be the
    // departure that ends the level.
    FightLogic::Instance().CalculateFoodInCome(curNeedId, *this);
    HideNeed(true);
    DoSomeThingBeforeLeave(LeaveReason::Served);
}

void Guest::OnSelfCheckIn(AttachControl& attach) {
    // The lodging is bound first because HasAskedLodging and the income calculation below both
    // read lodging_.
    BindLodging(attach);
    if (HasAskedLodging()) {
        CountIfUnlocked(TargetTpye::MatchKey);
    }
    FightLogic::Instance().CalculateRoomInCome(*lodging_, *this, true);
    HideNeed(true);
    DoSomeThingBeforeLeave(LeaveReason::Served);
}

// Compares what the guest got with what it asked for: with curNeedId 12, only a lodging whose
// model has thingId 12 matches. No bound lodging gives false.
bool Guest::HasAskedLodging() const {
    return lodging_ && lodging_->thingModel->thingId == curNeedId;
}

void Guest::OnSelfCheckOut() {
    if (lodging_) {
        FightLogic::Instance().CalculateRoomInCome(*lodging_, *this, false);
    }
    // Counted first, because this guest's departure may be what decides the level.
    if (std::max(badType_, curWaitType_) == WaitType::Green) {
        // badType_ holds the worst gear of earlier needs and curWaitType_ that of the current one,
        // so a guest once served in yellow earns no smile, however quick the check-out itself was.
        CountIfUnlocked(TargetTpye::Smile);
    }
    HideNeed(true);
    DoSomeThingBeforeLeave(LeaveReason::Served);
}

void Guest::OnAngry() {
    DoSomeThingBeforeLeave(LeaveReason::Angry);
    // The reaction may have been the last guest's departure, and then the level is over already.
    if (curOrderType_ == OrderType::Arena || !FightLogic::Instance().Fighting()) {
        return;
    }
    LevelCompontents& level = LevelCompontents::Instance();
    // A guest lost at check-in or valet counts as a lost guest, a room or bath order as a lost
    // order. The count goes up even when the level has no matching fail condition.
    const bool lostGuest = curOrderType_ == OrderType::CheckIn || curOrderType_ == OrderType::Valet;
    ++(lostGuest ? level.statistics.lostGuestCount : level.statistics.lostOrderCount);
    const FailCondition condition = lostGuest ? FailCondition::LoseGuest : FailCondition::LoseOrder;
    if (level.HasSomeCondition(condition)) {
        FightLogic::Instance().OnAttachFail(condition);
    }
}

// The delay is looked up by name in the configuration, so the next step follows the clock and not
// the animation itself, which the caller has to start.
void Guest::AfterAni(std::string_view aniName, Action next) {
    aniBackTimer_ = AddTimer(GlobalConfMgr::Instance().GetGuestAniTime(aniName), std::move(next));
}

// Staying over only gives up the places held and skips the reactions and the gear record. Anger
// skips the task count, the sound and the like, which belong to a served guest.
void Guest::DoSomeThingBeforeLeave(LeaveReason leavereson) {
    behaviorStatus = BehaviorStatus::Idle;
    StopMove();
    if (leavereson == LeaveReason::StayOver) {
        LeaveQueue();
        LeaveCurAttach();
        return;
    }
    // Recorded before the reactions, because they may move the guest on to its next need. A yellow
    // need followed by a green one stays yellow here.
    badType_ = std::max(badType_, curWaitType_);
    if (leavereson == LeaveReason::Angry) {
        ReactToAnger();
        return;
    }
    TaskComponent::Instance().TaskComplate(TaskType::ServeNeed, curNeedId);
    SoundMgr::Instance().PlaySound(Sound::GuestServed);
    ShowLike();
    SetItem();
    ReactToService();
}

void Guest::ReactToService() {
    switch (curOrderType_) {
        case OrderType::CheckIn:
            LeaveQueue();
            ShowManzu();
            return LeaveCurAttach();
        case OrderType::PreCheckIn:
            PlayAni(AniName::get, {}, true);
            AddAni(AniName::sitwait1, {}, true);
            return AfterAni(AniName::get, {this, &Guest::InPreCheckIn});
        case OrderType::PostOrder:
            LeaveQueue();
            MoveQueueUp();
            return Leave(OrderType::PostStation, false);
        case OrderType::Room:
        case OrderType::DinnerTable:
            return ReceiveInLodging();
        case OrderType::BathHouse:
            return ReceiveInBath();
        case OrderType::DoublePepLeft:
        case OrderType::DoublePepRight:
            // Plays its own animation and then shares the arena's step, which starts at once and
            // does not wait for that animation.
            PlayThen(AniName::get, AniName::sitwait1);
            [[fallthrough]];
        case OrderType::Arena:
            return InSelfNeedOrder(SelfNeedStatus::Served);
        default:
            LeaveQueue();
            // Only a guest served while still green stays for the happy animation. One served in
            // yellow, or at the valet stop, goes at once.
            if (curOrderType_ == OrderType::Valet || curWaitType_ != WaitType::Green) {
                return LeaveCurAttach();
            }
            PlayAni(AniName::happy);
            return AfterAni(AniName::happy, {this, &Guest::LeaveCurAttach});
    }
}

// Needs lodging_ to be bound. A half-shown drop-off was only announced, so it is now shown in
// full, and the guest goes on without the get animation.
void Guest::ReceiveInLodging() {
    if (lodging_->HasHalfShowDrop()) {
        lodging_->ShowDropOff(curNeedId, false);
        InLodging();
        return;
    }
    PlayAni(AniName::get, {}, true);
    AfterAni(AniName::get, {this, &Guest::InLodging});
}

void Guest::ReceiveInBath() {
    if (WantsBathService()) {
        InSelfNeedOrder(SelfNeedStatus::Served);
        return;
    }
    PlayAni(AniName::get);
    aniBackTimer_ = AddTimer(kEnjoyInBathSeconds, {this, [this] { InSelfNeedOrder(SelfNeedStatus::Served); }});
}

void Guest::ReactToAnger() {
    switch (curOrderType_) {
        case OrderType::CheckIn:
            return GiveUpCheckIn();
        case OrderType::PreCheckIn:
            PlayThen(AniName::angry, AniName::sitwait1);
            return AfterAni(AniName::angry, {this, &Guest::InPreCheckIn});
        case OrderType::Room:
            PlayAni(AniName::angry);
            return AfterAni(AniName::angry, {this, &Guest::InLodging});
        case OrderType::DinnerTable:
            // Unlike in a room, no angry animation is played or waited for here.
            return InLodging();
        case OrderType::BathHouse:
            return GiveUpInBath();
        case OrderType::DoublePepLeft:
        case OrderType::DoublePepRight:
            PlayThen(AniName::angry, AniName::sitwait1);
            [[fallthrough]];
        case OrderType::Arena:
            return InSelfNeedOrder(SelfNeedStatus::Angry);
        case OrderType::Valet:
            return GiveUpValet();
        default:
            LeaveQueue();
            PlayAni(AniName::angry);
            return AfterAni(AniName::angry, {this, &Guest::LeaveCurAttach});
    }
}

void Guest::GiveUpCheckIn() {
    LeaveQueue();
    EntityMgr::Instance().OnCurCheckAngry(*this);
    PlayAni(AniName::angry);
    // The guest has left the queue already, but those behind close up only when the angry
    // animation's time is over. A guest whose last stop was CarPack goes back there.
    const auto walkOut = [this] {
        MoveQueueUp();
        if (LastStop() == OrderType::CarPack) {
            MoveToAttach(OrderType::CarPack);
        } else {
            Leave(false);
        }
    };
    AfterAni(AniName::angry, {this, walkOut});
}

void Guest::GiveUpValet() {
    LeaveQueue();
    PlayAni(AniName::angry);
    // The barrier is dealt with at once; only the queue's move and the departure wait for
    // driveOff.
    ReleaseValetBarrier();
    const auto driveOff = [this] {
        MoveQueueUp();
        Leave(false);
    };
    AfterAni(AniName::angry, {this, driveOff});
}

void Guest::ReleaseValetBarrier() const {
    // A guest who gives up while still queuing behind the post never raised it.
    const PrivateCar* car = EntityMgr::Instance().GetGuestCar(*this);
    const AttachControl* carParkStop = LevelMgr::Instance().GetAttachControl(OrderType::CarPack);
    CarPack* carPark = carParkStop ? carParkStop->InstallationAs<CarPack>() : nullptr;
    if (car && car->IsGetOff() && carPark) {
        carPark->CloseLanGan();
    }
}

// A guest who does not want the bath service stays and carries on through InSelfNeedOrder. One who
// does gives up the visit: the installation is told before the guest leaves the stop, and leaving
// does not wait for the animation.
void Guest::GiveUpInBath() {
    if (!WantsBathService()) {
        PlayThen(AniName::angry, AniName::wait1);
        InSelfNeedOrder(SelfNeedStatus::Angry);
        return;
    }
    LeaveQueue();
    targetAttach->Installation()->OnGuestReEnter();
    PlayAni(AniName::angry, {}, true);
    LeaveCurAttach();
}

}  // namespace bellhop
