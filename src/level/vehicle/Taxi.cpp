/*
 * Runs one trip of a taxi: from its starting stand to the post station, where it takes waiting
 * guests, and on to the exit, where it is recycled. With seat stands in its row, it leaves when
 * the last passenger has walked to a seat; otherwise a timer sends it off. Passengers with seats
 * hang on the taxi's scene object until Unload detaches and recycles them. ReBuild resets the
 * counters for the next trip.
 */
#include "level/vehicle/Taxi.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/audio/SoundMgr.h"
#include "framework/time/TimerMgr.h"
#include "level/entity/AniName.h"
#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/scene/LevelMgr.h"
#include "level/stop/AttachControl.h"
#include "level/vehicle/CarConf.h"

namespace bellhop {
namespace {

constexpr float kTaxiWaitSeconds = 1;
constexpr int kPassengerOrder = 1;

int TaxiStandAt(OrderType kind) {
    const AttachControl* stop = LevelMgr::Instance().GetAttachControl(kind);
    return stop ? stop->GetPosIndex(ActorType::Taxi) : 0;
}

}  // namespace

void Taxi::ReBuild(const CarConf& conf) {
    carConf_ = &conf;
    speed = conf.speed;
    boardedNum_ = 0;
    boardingNum_ = 0;
    coming_ = true;
    curPosIndex = LevelMgr::Instance().GetTaxiBornIndex();
    if (Reactivate()) {
        OnLoaded();
    } else {
        LoadRes(conf.path);
    }
}

void Taxi::OnResLoaded(Node& obj) {
    Actor::OnResLoaded(obj);
    for (Node* child : obj.Children()) {
        // Collected in child order, which is the order of the seats: OnGuestBoarded puts the
        // passenger of seat 0 on the first one. ReBuild leaves the list as it is for a taxi that
        // is used again.
        if (child->name.find("zuowei") != std::string::npos) {
            zuowei_.emplace_back(child);
        }
    }
    OnLoaded();
}

void Taxi::OnLoaded() {
    ChangePos();
    Move(TaxiStandAt(OrderType::PostStation));
}

int Taxi::GetBoardLimit() const {
    return carConf_->count;
}

// Replaces the general walk and idle by the row's own animations and keeps the layer. Other names
// pass unchanged.
void Taxi::GetAniName(AniRequest& ani) const {
    if (ani.name == AniName::walk) {
        ani = {carConf_->move, true, ani.layer};
    } else if (ani.name == AniName::idle) {
        ani = {carConf_->idle, true, ani.layer};
    }
}

void Taxi::Move(int tIndex, bool stopShort, Action arrivedback, bool) {
    // The last argument is true whatever the caller passed.
    Actor::Move(tIndex, stopShort, std::move(arrivedback), true);
    SoundMgr::Instance().PlaySound(carConf_->movesound);
}

void Taxi::OnArrived() {
    Actor::OnArrived();
    SoundMgr::Instance().PlaySound(carConf_->idlesound);
    coming_ = false;
    AttachControl& station = *LevelMgr::Instance().GetAttachControl(OrderType::PostStation);
    // Each removal brings the next guest to position 0. A front guest who has not reached the
    // queue's stands ends the boarding, even if others behind have.
    while (boardedNum_ < GetBoardLimit() && station.GetWaitByIndex(0)) {
        Guest& guest = *station.GetWaitByIndex(0);
        station.RemoveGuestAt(0);
        Board(guest);
    }
    station.MoveToForWard(boardedNum_);
    // Nobody is walking to a seat, so no OnGuestBoarded call will come to start the departure.
    if (boardingNum_ == 0) {
        TimerMgr::Instance().AddTimer(kTaxiWaitSeconds, {this, &Taxi::Leave}, false);
    }
}

void Taxi::Board(Guest& guest) {
    const int seat = boardedNum_++;
    if (carConf_->posindex.empty()) {
        guest.Boarding();
        return;
    }
    // Counted and stored before Boarding, since the callback uses both. With two passengers
    // boardingNum_ goes from 2 to 0, and the second arrival calls Leave.
    ++boardingNum_;
    guests_.emplace_back(&guest);
    // A row with seat stands has at least as many as seats, which keeps this index in range.
    guest.Boarding(carConf_->posindex[seat], {this, [this, seat] { OnGuestBoarded(seat); }});
}

void Taxi::OnGuestBoarded(int index) {
    Guest& guest = *guests_[index];
    // A seat without a matching node hangs its passenger on the taxi itself.
    guest.gameObject->SetParent(index < std::ssize(zuowei_) ? *zuowei_[index] : *gameObject);
    guest.gameObject->SetLocalPosition({});
    guest.Face(StandDir::Left);
    guest.ChangeSortOrder(kPassengerOrder, true);
    guest.PlayAni(AniName::wait1);
    if (--boardingNum_ == 0) {
        Leave();
    }
}

void Taxi::Leave() {
    Move(TaxiStandAt(OrderType::Leave), false, {this, &Taxi::Recycle});
}

void Taxi::Unload() {
    // The list is emptied before the guests are recycled, so the next trip starts with seat 0 at
    // index 0. Guests that no longer exist are skipped.
    for (Guest* guest : std::exchange(guests_, {})) {
        if (guest) {
            // Detached first, so that a recycled guest does not stay under the taxi's object.
            guest->gameObject->SetParent(Scene::Get().Root());
            guest->Recycle();
        }
    }
    if (!isDestroyed) {
        SoundMgr::Instance().StopSoundById(carConf_->idlesound);
    }
    coming_ = false;
    Actor::Recycle();
}

void Taxi::Recycle() {
    Unload();
    EntityMgr::Instance().RecycleTaxi(*this);
}

// Passengers are let go as in Recycle, but the taxi is not handed back to EntityMgr.
void Taxi::Destory() {
    Unload();
    Actor::Destory();
}

}  // namespace bellhop
