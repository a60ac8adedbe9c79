/*
 * Carries out the receptionist's orders one at a time: each arrival at a stop leads through Serve
 * to the job for that kind of stop. behaviorStatus is Make while she is busy, and OnWorked sets it
 * back to Idle and asks for the next order. Some jobs end at once, others when MakeFood, AddFire
 * or the greeting timer calls back. A job that finds nobody to serve goes straight to OnWorked, so
 * the queue does not stall on an empty stop.
 */
#include "level/staff/Receptionist.h"

#include "hub/guide/GuideCompontent.h"
#include "level/entity/AniColumn.h"
#include "level/entity/AniName.h"
#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallation.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/attraction/MultiSouvenirs.h"
#include "level/installation/machine/Steamer.h"
#include "level/staff/ReceptionistAniShineConf.h"
#include "level/stop/AttachControl.h"

namespace bellhop {
namespace {

// How long the next order waits when PlayHelloWorked is called with a delay.
constexpr float kGreetingSeconds = 0.8F;

constexpr AniColumn<ReceptionistAniShineConf> kReceptionistColumns[] = {
    {AniName::idle, &ReceptionistAniShineConf::idle, true},   {AniName::walk, &ReceptionistAniShineConf::walk, true},
    {AniName::doing, &ReceptionistAniShineConf::doing, true}, {AniName::hello, &ReceptionistAniShineConf::hello},
    {AniName::win, &ReceptionistAniShineConf::win},           {AniName::lose, &ReceptionistAniShineConf::lose},
    {AniName::give, &ReceptionistAniShineConf::give},         {AniName::nohave, &ReceptionistAniShineConf::nohave},
};

/// The stop's front guest, if it stands there and wants something.
Guest* GuestToServe(const AttachControl& stop) {
    Guest* guest = stop.GetCurReadyGuest();
    return guest && guest->behaviorStatus == BehaviorStatus::Wait ? guest : nullptr;
}

}  // namespace

Receptionist::Receptionist() : Character(ActorType::Receptionist) {
    curSpinePath = "Assets/Rigs/People/Receptionist.rig";
}

void Receptionist::ReLoadShineConf() {
    // The table is keyed by skeleton address, so this has to run again whenever curSpinePath
    // changes.
    shineConf_ = ReceptionistAniShineConfMgr::Instance().GetModel(curSpinePath);
}

void Receptionist::GetAniName(AniRequest& ani) const {
    // Without a row for the skeleton, or for an animation outside the columns, the request is left
    // with an empty name.
    if (!shineConf_ || !MapAniName(ani, *shineConf_, kReceptionistColumns)) {
        ani.name.clear();
    }
}

void Receptionist::AddMoveEvent(AttachControl& attach) {
    Character::AddMoveEvent(attach);
    // An order for the check-out desk puts away the room check-in that ServeDesk may have opened.
    if (attach.attachType == OrderType::CheckOut) {
        EntityMgr::Instance().HideRoomCheckIn();
    }
}

void Receptionist::OnArrived() {
    Character::OnArrived();
    AttachControl* stop = GetAttachControl();
    if (!stop) {
        DoNextOrder();
        return;
    }
    // One visit answers every tap on the stops where there is only ever one thing to do.
    const OrderType kind = stop->attachType;
    CancelOrder(kind, kind != OrderType::CheckIn && kind != OrderType::BathHouse && kind != OrderType::Arena);
    // Has to precede Serve: a job may finish inside that call through OnWorked, and setting Make
    // afterwards would leave her busy with nothing to do. PlayHelloWorked also relies on it.
    behaviorStatus = BehaviorStatus::Make;
    Serve(*stop);
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnReceptionistArrived, EnumName(kind));
}

void Receptionist::Serve(AttachControl& stop) {
    switch (stop.attachType) {
        case OrderType::CheckIn:
        case OrderType::CheckOut:
            return ServeDesk(stop.GetCurReadyGuest());
        case OrderType::BathHouse:
            return ServeBath(stop);
        case OrderType::Arena:
            return ServeSinger(GuestToServe(stop));
        case OrderType::SouvenirsShow:
            return SellSouvenir(stop);
        case OrderType::SteamerAdd:
            return StokeSteamer(stop);
        default:
            return stop.HasWaitGuest() ? MakeAndHandOver(stop) : OnWorked();
    }
}

void Receptionist::ServeDesk(Guest* guest) {
    if (!guest) {
        OnWorked();
        return;
    }
    // Both desks share this method, and the guest's own order, not the type of the stop, decides
    // between choosing a room and checking out.
    if (guest->GetCurOrderType() == OrderType::CheckIn) {
        EntityMgr::Instance().SetCurCheckInGuest(guest);
        EntityMgr::Instance().ShowRoomCheckIn();
    } else {
        guest->OnSelfCheckOut();
    }
    // She does not wait for the greeting to end here, so the next order can start at once.
    PlayHelloWorked(false);
}

void Receptionist::ServeBath(AttachControl& stop) {
    // The bath is worked by hand only if it is assigned to the receptionist and its front guest is
    // in Wait; otherwise the order ends without making anything.
    if (stop.bindSceneThing->characterType != ActorType::Receptionist || !GuestToServe(stop)) {
        OnWorked();
        return;
    }
    DoWork();
    stop.Installation()->MakeFood({this, [this, bath = Weak<AttachControl>(&stop)] {
                                       // The guest is looked up afresh when the work is done, so
                                       // one who has left or stopped waiting in the meantime gets
                                       // nothing, and she goes on either way.
                                       if (Guest* guest = GuestToServe(*bath)) {
                                           guest->OnGetItem();
                                       }
                                       OnWorked();
                                   }});
}

void Receptionist::ServeSinger(Guest* guest) {
    if (!guest) {
        OnWorked();
        return;
    }
    // Nothing is made for this stop: the guest is served on arrival and the greeting follows.
    guest->OnGetItem();
    PlayHelloWorked(true);
}

void Receptionist::SellSouvenir(AttachControl& stop) {
    const Guest* guest = GuestToServe(stop);
    const MultiSouvenirs* shop = stop.InstallationAs<MultiSouvenirs>();
    if (!guest || !shop) {
        OnWorked();
    } else if (shop->HasNeedId(guest->curNeedId)) {
        // Work begins only for an item that the shop has, so MakeFood is not started for a need it
        // cannot meet.
        MakeAndHandOver(stop);
    } else {
        ShowNotItem(guest->curNeedId, OrderType::SouvenirsShow);
    }
}

void Receptionist::StokeSteamer(AttachControl& stop) {
    Steamer* steamer = stop.InstallationAs<Steamer>();
    // AddFire is given OnWorked as the end of the job, and its result tells whether she plays the
    // work or shows the tip.
    if (steamer && steamer->AddFire({this, &Receptionist::OnWorked})) {
        DoWork();
    } else {
        ShowMakeTip();
    }
}

void Receptionist::MakeAndHandOver(AttachControl& stop) {
    DoWork();
    stop.Installation()->MakeFood({this, [this, counter = Weak<AttachControl>(&stop)] {
                                       // Unlike in the bath, the guest need only be ready at the
                                       // stop; the Wait status is not checked again.
                                       if (Guest* guest = counter->GetCurReadyGuest()) {
                                           guest->OnGetItem();
                                       }
                                       PlayHelloWorked(true);
                                   }});
}

void Receptionist::PlayHelloWorked(bool delay) {
    // Serving the last guest ends the level, and that has reset her and given her another animation.
    if (behaviorStatus != BehaviorStatus::Make) {
        return;
    }
    PlayAni(AniName::hello);
    if (delay) {
        aniTimer_ = AddTimer(kGreetingSeconds, {this, &Receptionist::OnWorked});
    } else {
        OnWorked();
    }
}

void Receptionist::OnWorked() {
    // Set before the next order is fetched, since doing it afterwards would overwrite the status
    // that the new order may set.
    behaviorStatus = BehaviorStatus::Idle;
    DoNextOrder();
}

}  // namespace bellhop
