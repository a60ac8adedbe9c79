/*
 * Runs the bubble over a waiting actor: the icon of its need and a clock that passes through the
 * green, yellow and red gears. Show opens it and registers UpdateProgress, which drains the
 * current gear on each update and moves on to the next through SetWaitType. When the last
 * permitted gear is empty the owner gets angry and the bubble closes. SetWaitType is the one place
 * where the gear changes, and it keeps the level, the guest, the sprites and the clock in step.
 * Init must have set the owner before Show is called.
 */
#include "level/guest/GuestPatience.h"

#include <algorithm>
#include <numeric>

#include "engine/clip/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "level/entity/AniName.h"
#include "level/entity/NeedIcon.h"
#include "level/guest/Guest.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {
namespace {

constexpr float kNeedIconPixels = 88;

int GearIndex(WaitType gear) {
    // The gears are numbered from Green on, so this turns them into array indices: green 0, yellow
    // 1, red 2.
    return static_cast<int>(gear) - static_cast<int>(WaitType::Green);
}

}  // namespace

void GuestPatience::Read(const Element& fields) {
    constexpr std::array<std::string_view, kAllGears> kGearNames{"green", "yellow", "red"};
    for (int gear = 0; gear < kAllGears; ++gear) {
        SpriteLibrary::Read(fields, std::string(kGearNames[gear]) + "Back", backSr_[gear]);
        SpriteLibrary::Read(fields, std::string(kGearNames[gear]) + "Front", frontSr_[gear]);
    }
    face_ = &node().At("pop/face");
    itemRoot_ = face_->Require<SpriteRenderer>("icon/itemRoot");
    back_ = face_->Require<SpriteRenderer>("back");
    front_ = face_->Require<SpriteRenderer>("front");
    anim_ = node().Require<ClipPlayer>();
}

void GuestPatience::Init(Actor& owner) {
    owner_ = &owner;
    node().SetActive(false);
}

Guest* GuestPatience::OwningGuest() const {
    // Null if the owner is an actor of another kind. Callers then leave out what concerns guests
    // only, while the clock runs as usual.
    return dynamic_cast<Guest*>(owner_.Get());
}

// Can be called again while the bubble is open: the clock goes on, and time and needId are
// ignored. Only the number of gears is replaced, and a hidden icon is revealed if the actor is now
// at the front.
void GuestPatience::Show(float time, bool curWait, int needId, int cicleNum) {
    curCicleNum_ = cicleNum;
    if (!showed_) {
        Open(time, curWait, needId);
    } else if (curWait && !iconShown_) {
        ShowIcon(true, "GuestOrderHelfToAll");
    }
    PlayGreenWaitAni();
}

void GuestPatience::Open(float time, bool curWait, int needId) {
    showed_ = true;
    const std::vector<float>& laterGears = GlobalConfMgr::Instance().GetWaitTimeGear();
    // The stop sets the length of the green gear and the global table those of the other two. This
    // has to be filled before SetWaitType, which starts the clock from it.
    waitGear_ = {time, laterGears[0], laterGears[1]};
    SetWaitType(WaitType::Green);
    TimerMgr::Instance().AddUpdate({this, &GuestPatience::UpdateProgress});
    const Guest* guest = OwningGuest();
    SetNeedIcon(*itemRoot_, needId, guest ? guest->GetCurOrderType() : OrderType::Other, kNeedIconPixels);
    node().SetActive(true);
    ShowIcon(curWait, curWait ? "GuestOrderShow" : "GuestOrderHelfShow");
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnGuestShowNeed, needId);
}

void GuestPatience::ShowIcon(bool show, std::string_view clip) {
    iconShown_ = show;
    itemRoot_->SetEnabled(show);
    anim_->Play(clip);
}

// Closing twice does no harm, as the second call returns at once. The smile plays only if the need
// ended by itself in the green gear. RemoveUpdate must name the same object and method as
// AddUpdate in Open, or the clock would go on running.
void GuestPatience::Hide(bool isSelf) {
    if (!showed_) {
        return;
    }
    if (isSelf && waitType_ == WaitType::Green) {
        smile_.Play();
    } else {
        smile_.Hide();
    }
    showed_ = false;
    TimerMgr::Instance().RemoveUpdate({this, &GuestPatience::UpdateProgress});
    anim_->Play("GuestOrderHide");
}

void GuestPatience::OnDisable() {
    // A guest who steps out of sight while the bubble is shrinking must not come back with the rest of it.
    if (!showed_) {
        anim_->Sample("GuestOrderHide", anim_->Length("GuestOrderHide"));
    }
}

void GuestPatience::ChangePatience(WaitType gear) {
    // A gear outside the three keeps the current one, but its clock is refilled all the same.
    SetWaitType(GearIndex(gear) >= 0 && GearIndex(gear) < kAllGears ? gear : waitType_);
}

void GuestPatience::ResumePatience() {
    if (!showed_) {
        return;
    }
    // Tested before SetWaitType makes the gear green. A guest who was green already keeps its
    // animation and only gets the full time back.
    if (waitType_ != WaitType::Green) {
        PlayGreenWaitAni();
    }
    SetWaitType(WaitType::Green);
}

void GuestPatience::SetWaitType(WaitType gear) {
    LevelCompontents::Instance().ChangeWaitType(gear);
    waitType_ = gear;
    if (Guest* guest = OwningGuest()) {
        guest->ChangeWaitType(gear);
    }
    if (gear == WaitType::Green) {
        ShowSmile();
    } else {
        smile_.Hide();
        // Yellow and red have waiting animations of their own. Green starts none here; Show and
        // ResumePatience do that through PlayGreenWaitAni.
        owner_->PlayAni(gear == WaitType::Yellow ? AniName::wait2 : AniName::wait3);
    }
    const int index = GearIndex(gear);
    back_->sprite = backSr_[index];
    front_->sprite = frontSr_[index];
    front_->fill.amount = 1;
    // Each change starts the new gear with its full time; nothing is carried over from the last
    // one.
    totalTime_ = waitGear_[index];
    waitTime_ = totalTime_;
}

void GuestPatience::PlayGreenWaitAni() {
    Guest* guest = OwningGuest();
    if (!guest) {
        return;
    }
    const OrderType stop = guest->GetCurOrderType();
    // At these two stops the guest plays the ordering gesture once, with the waiting animation
    // queued behind it.
    if (stop == OrderType::PreOrder || stop == OrderType::Room) {
        guest->PlayAni(AniName::order);
        guest->AddAni(AniName::wait1);
    } else {
        guest->PlayAni(stop == OrderType::DinnerTable ? AniName::sitwait1 : AniName::wait1);
    }
}

void GuestPatience::ShowSmile() {
    const Guest* guest = OwningGuest();
    // A smile is offered only at check-out, to a guest whose BadType is still green, and only if
    // the level has unlocked that target.
    if (guest && guest->GetCurOrderType() == OrderType::CheckOut && guest->BadType() == WaitType::Green &&
        LevelCompontents::Instance().TargetIsUnLock(TargetTpye::Smile)) {
        smile_.Show(face_->At("tranSmile"));
    } else {
        smile_.Hide();
    }
}

void GuestPatience::LateUpdate() {
    // Done after the frame's other updates, when the parent's direction is settled, so that the
    // face is not mirrored with it.
    KeepUnmirrored(*face_, *node().Parent());
}

float GuestPatience::SecondsLeft() const {
    // The gears are numbered from 1, so the current one's number is the index of the next.
    const int next = std::min(static_cast<int>(waitType_), curCicleNum_);
    // Adds the gears still to come to the rest of this one. With gears of 10, 8 and 6 seconds and
    // 5 left in yellow, next is 2 and the result is 5 + 6 = 11; in red the range is empty. The min
    // above keeps the range from running backwards when fewer gears are allowed.
    return std::accumulate(waitGear_.begin() + next, waitGear_.begin() + curCicleNum_, waitTime_);
}

void GuestPatience::UpdateProgress() {
    // An exhausted clock stays exhausted until SetWaitType refills it, so the anger below is not
    // triggered again on the next update.
    if (waitTime_ <= 0 || pause_ || !owner_) {
        return;
    }
    waitTime_ -= Time::Delta();
    front_->fill.amount = std::max(waitTime_ / totalTime_, 0.0F);
    if (waitTime_ > 0) {
        return;
    }
    // With three gears green (0) and yellow (1) pass on, while red gives 3 < 3 and patience ends.
    // With curCicleNum_ at 1 it ends after green.
    if (GearIndex(waitType_) + 1 < std::min(curCicleNum_, kAllGears)) {
        SetWaitType(waitType_ == WaitType::Green ? WaitType::Yellow : WaitType::Red);
        return;
    }
    SoundMgr::Instance().PlaySound(Sound::PatienceOut);
    owner_->OnAngry();
    // If OnAngry has already closed the bubble, this returns without doing anything.
    Hide(true);
}

}  // namespace bellhop
