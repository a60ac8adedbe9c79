// What Guest wants at a stop, and when.

#include "engine/scene/Node.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/core/ZLogger.h"
#include "framework/tables/GlobalConfMgr.h"
#include "level/config/GuestOrderConf.h"
#include "level/entity/AniName.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/guest/GuestPatience.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/Lodging.h"
#include "level/installation/attraction/Arena.h"
#include "level/installation/attraction/BathHouse.h"
#include "level/installation/attraction/MultiSouvenirs.h"
#include "level/progress/LevelCompontents.h"
#include "level/stop/AttachControl.h"

namespace bellhop {
namespace {

/// A room's sleep animation ends this long before its guest stirs.
constexpr float kStirSeconds = 1;
// The pause between a singer being served and Sing, which shows the body again.
constexpr float kSingerEntranceSeconds = 0.8F;

/// The entry of a row's list that belongs to the next self need; 0, after an error, when the list is too short.
template <class T>
T SelfNeedEntry(const GuestOrderConf& row, const std::vector<T>& list, int needsLeft) {
    // Counts up while the needs left count down: of 3 needs, 3 left gives entry 0 and 1 left gives
    // entry 2. With none left the index is 3, past a list of three, and the error path returns 0.
    const int index = row.SelfTotalOrder() - needsLeft;
    if (index >= std::ssize(list)) {
        ZLogger::LogError("Guest {} has no self need {}", row.id, index + 1);
        return 0;
    }
    return list[index];
}

}  // namespace

int Guest::GetCurSelfNeedId() const {
    return SelfNeedEntry(*orderData_, orderData_->selfneed, selfOrderCount_);
}

float Guest::GetCurSelfNeedInteval() const {
    return SelfNeedEntry(*orderData_, orderData_->selfneedinterval, selfOrderCount_);
}

// Check-in asks for the room of the guest's row, and the order and valet stops for the thing bound
// to them, or 0 if there is none. Elsewhere the need chosen earlier stands.
int Guest::NeedAtStop() const {
    switch (curOrderType_) {
        case OrderType::CheckIn:
            return orderData_->roomId;
        case OrderType::PreOrder:
        case OrderType::PostOrder:
        case OrderType::Valet:
            return targetAttach->bindSceneThing ? targetAttach->bindSceneThing->thingId : 0;
        case OrderType::SouvenirsShow:
            // The choice is made only while no bubble is open. A guest who chose while queuing
            // thus keeps its need on reaching the front. A wish that is still locked is replaced
            // by one the shop offers.
            if (const MultiSouvenirs* shop = targetAttach->InstallationAs<MultiSouvenirs>(); shop && !HasNeed()) {
                const int wanted = GetCurSelfNeedId();
                return shop->NeedIdIsUnLock(wanted) ? wanted : shop->GetActiveNeedId();
            }
            return curNeedId;
        default:
            return curNeedId;
    }
}

// With first false the guest is still queuing: its bubble opens and patience runs, but the icon
// stays hidden and no sound plays. A later call with first true reveals the icon.
void Guest::ShowNeed(bool first) {
    curNeedId = NeedAtStop();
    behaviorStatus = BehaviorStatus::Wait;
    if (first) {
        SoundMgr::Instance().PlaySound(Sound::GuestNeed);
    }
    patience_->Show(targetAttach->GetWaitTime(), first, curNeedId, GuestPatience::kAllGears);
    if (HotelInstallation* installation = targetAttach->Installation()) {
        installation->OnGuestShowNeed(first);
    }
}

void Guest::WhenFrontLeaveShowNeed() {
    if (HasNeed()) {
        SoundMgr::Instance().PlaySound(Sound::GuestNeed);
        // The time of 0 has no effect, because an open bubble keeps its clock and this call only
        // reveals the icon.
        patience_->Show(0, true, curNeedId, GuestPatience::kAllGears);
    }
}

bool Guest::HasNeed() const {
    return patience_ && patience_->Showed();
}

void Guest::HideNeed(bool isSelf) {
    if (patience_) {
        patience_->Hide(isSelf);
    }
}

void Guest::ResumePatience() {
    // A guest on its way out is not calmed again, even if its bubble is still open.
    if (patience_ && !leaved_) {
        patience_->ResumePatience();
    }
}

void Guest::ChangePatience(WaitType gear) {
    if (patience_) {
        patience_->ChangePatience(gear);
    }
}

const GuestPatience* Guest::Patience() const {
    return patience_;
}

// True when the need is the bath house itself and not something to be carried to the guest.
// ShowLike and SetItem skip such a need.
bool Guest::WantsBathService() const {
    return curOrderType_ == OrderType::BathHouse && targetAttach && targetAttach->bindSceneThing &&
           targetAttach->bindSceneThing->thingId == curNeedId;
}

// With orders left the guest wakes after the wake time to ask for one; without, the timer ends its
// stay. The later steps depend on lodging_ being set, which ArriveAtLodging checks.
void Guest::InLodging() {
    GlobalConfMgr& globals = GlobalConfMgr::Instance();
    const bool ordersLeft = orderCount_ > 0;
    const float seconds = ordersLeft ? globals.GetGuestWakeTime() : globals.GetGuestWaitInRoomTime();
    const Action checkOut{this, [this] { DoSomeThingBeforeLeave(LeaveReason::StayOver); }};
    orderTimer_ = AddTimer(seconds, ordersLeft ? Action(this, &Guest::OnWakeUp) : checkOut);
    // The lodging is told a second less than the guest stays: for a stay of 5 seconds it gets 4.
    lodging_->OnGuestInRoom(seconds - kStirSeconds);
    HideItem();
    if (curOrderType_ == OrderType::DinnerTable) {
        PlayAni(AniName::eat, {}, true);
    } else {
        PlayAni(AniName::wait1);
        // The guest is out of sight in its room. ShowRoomNeed, LeaveCurAttach and OnFail switch it
        // on again.
        gameObject->SetActive(false);
    }
}

void Guest::InPreCheckIn() {
    HideItem();
    if (HotelInstallation* seat = targetAttach->Installation()) {
        seat->OnGuestReEnter();
    }
    if (orderCount_ > 0) {
        orderTimer_ = AddTimer(GlobalConfMgr::Instance().GetGuestWakeTime(), {this, &Guest::OnWakeUp});
        return;
    }
    behaviorStatus = BehaviorStatus::Idle;
    // A guest with nothing left to order keeps its seat and is not sent to another stop.
    StayUntilLevelEnd();
}

// The guest stays in the scene but is counted as gone, so that the level need not wait for it.
// Guests whose first stop is outside the total are not counted.
void Guest::StayUntilLevelEnd() {
    EntityMgr::Instance().AddFailLeaveGuest(*this);
    if (!LevelCompontents::NotIncludedTotalGuest(FirstStop())) {
        FightLogic::Instance().OnGuestLeave();
    }
}

void Guest::OnWakeUp() {
    // Set even if no food can be ordered now. OnOrderIntervalEnd looks for this status and can
    // hand the guest an order later.
    behaviorStatus = BehaviorStatus::WakeUp;
    if (orderCount_ <= 0) {
        return;
    }
    curNeedId = FightLogic::Instance().GetFoodOrder();
    if (curNeedId > 0) {
        ShowRoomNeed();
    }
}

// Offers a food to a guest who woke without getting one, and returns whether it was taken.
// ShowNeed then sets the status to Wait, so a second offer is refused.
bool Guest::OnOrderIntervalEnd(int foodid) {
    if (leaved_ || orderCount_ <= 0 || behaviorStatus != BehaviorStatus::WakeUp) {
        return false;
    }
    curNeedId = foodid;
    ShowRoomNeed();
    return true;
}

void Guest::ShowRoomNeed() {
    // The guest may be hidden in its room, and must be visible before its bubble opens.
    gameObject->SetActive(true);
    --orderCount_;
    ShowNeed(true);
}

// Schedules the next self need, on arrival and again after each one. A singer goes through
// ReactOnStage first and may be recycled there, in which case nothing more may be done with it.
void Guest::InSelfNeedOrder(SelfNeedStatus status) {
    if (curOrderType_ == OrderType::Arena && !ReactOnStage(status)) {
        return;
    }
    if (curOrderType_ == OrderType::BathHouse) {
        HideItem();
        if (HotelInstallation* bath = targetAttach->Installation()) {
            bath->OnGuestReEnter();
        }
        // A guest who has just taken something goes back to waiting instead of holding that pose
        // until the next need.
        if (curAniName == AniName::get) {
            PlayAni(AniName::wait1);
        }
    }
    if (selfOrderCount_ <= 0) {
        StayUntilLevelEnd();
        return;
    }
    curNeedId = GetCurSelfNeedId();
    // The need and its interval come from the same entry, because the count drops only when
    // ShowSelfNeed runs.
    orderTimer_ = AddTimer(GetCurSelfNeedInteval(), {this, &Guest::ShowSelfNeed});
}

/// False when the singer has left.
bool Guest::ReactOnStage(SelfNeedStatus status) {
    if (status == SelfNeedStatus::Arrived) {
        return true;
    }
    // The count fell when the last need was shown, so 0 here means that need is over. A served
    // singer with needs left performs; the others reach OnSingerAngry, and a finished one then
    // leaves.
    const bool finished = selfOrderCount_ <= 0;
    if (status == SelfNeedStatus::Served && !finished) {
        aniBackTimer_ = AddTimer(kSingerEntranceSeconds, {this, &Guest::Sing});
        return true;
    }
    if (Arena* stage = targetAttach->InstallationAs<Arena>()) {
        stage->OnSingerAngry();
    }
    if (finished) {
        // Leave recycles a singer at once, so it has to be out of the queue by then.
        LeaveQueue();
        Leave(false);
    }
    return !finished;
}

void Guest::Sing() {
    ShowBody(true);
    PlayThen("entry", "show");
    if (Arena* stage = targetAttach->InstallationAs<Arena>()) {
        stage->OnSing();
    }
}

void Guest::ShowSelfNeed() {
    if (curOrderType_ == OrderType::Arena) {
        // The body is hidden while the skeleton changes to that of the next need. Sing brings it
        // back once the guest is served.
        ShowBody(false);
        ReLoadSpine(GetSpinePath());
    }
    if (BathHouse* bath = targetAttach->InstallationAs<BathHouse>()) {
        // The bath house presents the need itself, so no bubble is opened here.
        bath->OnGuestShowNeed();
    } else {
        ShowNeed(true);
    }
    behaviorStatus = BehaviorStatus::Wait;
    // Last, because GetSpinePath and NeedAtStop above still look up the entry being shown.
    --selfOrderCount_;
}

}  // namespace bellhop
